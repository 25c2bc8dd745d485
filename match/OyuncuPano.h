// A map's player billboard: the player's social profile picture on the board with one of its sayings,
// or the sponsor board when there is no picture.
//
// Callers may rely on: PanoHazirla (run when the component starts) asks FacebookManager::Instance()
// (creating the account object when there is none); without a ProfilePic the sponsor board shows and
// the player board hides; with one the player board shows, the sponsor board hides, the board
// material's "_MainTex" takes the picture and the saying label one of sozler drawn with
// Random::Range(0, size) (nothing drawn for an empty list). Without a board material it does nothing
// (one warning).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Material.h"
#include "player/props/MissingPart.h"

class OyuncuPano : public engine::Component {
 public:
  engine::Ref<engine::GameObject> oyuncuPanosu;   // the player board
  engine::Ref<engine::GameObject> sponsorPanosu;  // the sponsor board
  std::shared_ptr<ui::Material> panoMaterial;     // the player board's material
  engine::Ref<ui::Label> sozText;                 // the saying under the picture
  std::vector<std::string> sozler;

  void Start() override { PanoHazirla(); }
  void PanoHazirla();

 private:
  MissingPart missing_;
};
