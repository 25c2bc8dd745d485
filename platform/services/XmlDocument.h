// A read-only XML document (pugixml underneath), for files other programs wrote: the platform's old
// shared-preferences file is one.
//
// Callers may rely on: Load and Parse never throw; a missing, unreadable or malformed document gives
// ok() false with error() naming the file and what went wrong (pugixml's description and byte
// offset). Top-level nodes keep their order and include the XML declaration, so "the element after
// the declaration" can be found as the document has it. Nothing is fetched: external entities and
// DTDs are not expanded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

class XmlNode {
 public:
  enum class Kind { Element, Declaration, Text, Other };

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // The attribute's value, or nothing when the element has no such attribute.
  std::optional<std::string> attribute(const std::string& name) const;
  // The text directly inside the element (its first text or CDATA child), "" when none.
  const std::string& text() const { return text_; }
  // Child elements in document order.
  const std::vector<XmlNode>& children() const { return children_; }

 private:
  friend class XmlConverter;
  Kind kind_ = Kind::Other;
  std::string name_;
  std::string text_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<XmlNode> children_;
};

class XmlDocument {
 public:
  static XmlDocument Load(const std::string& path);
  static XmlDocument Parse(const std::string& text, const std::string& name);

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Top-level nodes: the declaration (when present), then the elements.
  const std::vector<XmlNode>& nodes() const { return nodes_; }

 private:
  bool ok_ = false;
  std::string error_;
  std::vector<XmlNode> nodes_;
};

}  // namespace services
