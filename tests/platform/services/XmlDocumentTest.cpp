/*
 * Checks that XML text becomes a tree of nodes with names, attributes and text, and that a failure
 * is reported through ok() and error() instead of a tree. Parse takes the text and a name used in
 * messages, while Load takes a path. Each test asserts ok() before it indexes the nodes.
 */
#include <gtest/gtest.h>

#include "platform/services/XmlDocument.h"

using services::XmlDocument;
using services::XmlNode;

TEST(XmlDocument, ReadsASharedPreferencesFile) {
  const XmlDocument d = XmlDocument::Parse(R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <int name="TotalCoin" value="1500" />
    <float name="Ses" value="0.75" />
    <string name="PlayerName">Ali%20Veli</string>
</map>)",
                                           "prefs.xml");
  ASSERT_TRUE(d.ok()) << d.error();
  ASSERT_EQ(d.nodes().size(), 2u);
  EXPECT_EQ(d.nodes()[0].kind(), XmlNode::Kind::Declaration);
  const XmlNode& map = d.nodes()[1];
  EXPECT_EQ(map.name(), "map");
  // The line breaks and indentation between the elements make no nodes of their own, so the map
  // has exactly three children.
  ASSERT_EQ(map.children().size(), 3u);
  EXPECT_EQ(map.children()[0].name(), "int");
  EXPECT_EQ(map.children()[0].attribute("name"), "TotalCoin");
  EXPECT_EQ(map.children()[0].attribute("value"), "1500");
  EXPECT_FALSE(map.children()[0].attribute("missing").has_value());
  EXPECT_EQ(map.children()[2].text(), "Ali%20Veli");
}

TEST(XmlDocument, BrokenOrMissingFilesReportWhy) {
  // The int element is still open when map closes, so the tags do not match.
  const XmlDocument bad = XmlDocument::Parse("<map><int name='a'></map>", "prefs.xml");
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error().find("prefs.xml: "), std::string::npos);
  EXPECT_NE(bad.error().find("at byte"), std::string::npos);
  const XmlDocument missing = XmlDocument::Load("/nonexistent/prefs.xml");
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error().find("cannot be opened"), std::string::npos);
  // An entity that would reach outside is never expanded: it stays as the literal reference.
  const XmlDocument ext =
      XmlDocument::Parse(R"(<!DOCTYPE m [<!ENTITY x SYSTEM "file:///etc/passwd">]><m>&x;</m>)", "ext.xml");
  ASSERT_TRUE(ext.ok()) << ext.error();
  // The document type declaration yields no node, which leaves the element m at index 0.
  ASSERT_EQ(ext.nodes().size(), 1u);
  EXPECT_EQ(ext.nodes()[0].text(), "&x;");
}
