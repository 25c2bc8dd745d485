// A picture from an atlas, chosen by sprite name.
//
// Setting a name the atlas lacks is allowed (the widget then shows nothing); hasPicture() tells.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Atlas.h"
#include "platform/ui/Widget.h"

namespace ui {

class Sprite : public Widget {
 public:
  const std::string& spriteName() const { return spriteName_; }
  void setSpriteName(std::string name) { spriteName_ = std::move(name); }
  const std::shared_ptr<Atlas>& atlas() const { return atlas_; }
  void setAtlas(std::shared_ptr<Atlas> atlas) { atlas_ = std::move(atlas); }
  bool hasPicture() const { return atlas_ && atlas_->Has(spriteName_); }

 private:
  std::string spriteName_;
  std::shared_ptr<Atlas> atlas_;
};

}  // namespace ui
