/*
 * Reads XML with pugixml and copies what it needs into a tree of XmlNode values, so the result
 * does not depend on the parser's document, which dies at the end of Parse. Load reads the file
 * and hands its bytes to Parse, where XmlConverter builds each top-level node with the elements
 * below it. Failures end up in error_, and ok_ turns true only as the last step.
 */
#include "platform/services/XmlDocument.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

namespace services {

namespace {
constexpr std::size_t kMaxBytes = 8u << 20;  // a preferences file is a few kilobytes

XmlNode::Kind KindOf(pugi::xml_node_type t) {
  switch (t) {
    case pugi::node_element: return XmlNode::Kind::Element;
    case pugi::node_declaration: return XmlNode::Kind::Declaration;
    case pugi::node_pcdata:
    case pugi::node_cdata: return XmlNode::Kind::Text;
    default: return XmlNode::Kind::Other;
  }
}
}  // namespace

std::optional<std::string> XmlNode::attribute(const std::string& n) const {
  for (const auto& [k, v] : attributes_) {
    if (k == n) return v;
  }
  return std::nullopt;
}

// Stands outside the unnamed namespace because the friend declaration in XmlNode names
// services::XmlConverter.
class XmlConverter {
 public:
  static XmlNode Convert(const pugi::xml_node& src, int depth) {
    XmlNode out;
    out.kind_ = KindOf(src.type());
    out.name_ = src.name();
    for (const pugi::xml_attribute& a : src.attributes()) out.attributes_.emplace_back(a.name(), a.value());
    if (out.kind_ == XmlNode::Kind::Element) {
      out.text_ = src.text().get();
      // Top-level nodes have depth 0, so an element at depth 64 is kept with its text and
      // attributes but without children.
      if (depth < 64) {  // deeper nesting is not a preferences file; stop rather than recurse for ever
        for (const pugi::xml_node& c : src.children()) {
          if (c.type() == pugi::node_element) out.children_.push_back(Convert(c, depth + 1));
        }
      }
    }
    return out;
  }
};

XmlDocument XmlDocument::Parse(const std::string& text, const std::string& name) {
  XmlDocument d;
  if (text.size() > kMaxBytes) {
    d.error_ = name + ": larger than 8 MiB";
    return d;
  }
  pugi::xml_document doc;
  // parse_default leaves the XML declaration out, so parse_declaration must be added for it to
  // reach nodes_.
  const pugi::xml_parse_result r =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration);
  if (!r) {
    d.error_ = name + ": " + r.description() + " at byte " + std::to_string(r.offset);
    return d;
  }
  for (const pugi::xml_node& n : doc.children()) {
    if (n.type() == pugi::node_element || n.type() == pugi::node_declaration) {
      d.nodes_.push_back(XmlConverter::Convert(n, 0));
    }
  }
  d.ok_ = true;
  return d;
}

XmlDocument XmlDocument::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    XmlDocument d;
    d.error_ = path + ": cannot be opened";
    return d;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return Parse(s.str(), path);
}

}  // namespace services
