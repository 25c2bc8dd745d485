// A second set of the five region buttons with a label of its own, for screens that choose the region
// without the menu's screen changes (see ServerRegions.h for what each button does). Its start step,
// its frame step and ConnectServer do nothing: connecting is the menu controller's business.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

class ServerSelection : public engine::Component {
  ENGINE_NAMED_METHODS(ServerSelection, engine::Component) {
    t.Add("EuServer", &ServerSelection::EuServer);
    t.Add("USServer", &ServerSelection::USServer);
    t.Add("AsiaServer", &ServerSelection::AsiaServer);
    t.Add("AuServer", &ServerSelection::AuServer);
    t.Add("JpServer", &ServerSelection::JpServer);
    t.Add("ServerSettingLoad", &ServerSelection::ServerSettingLoad);
    t.Add("ConnectServer", &ServerSelection::ConnectServer);
  }

 public:
  engine::Ref<ui::Label> serverName;

  void EuServer();
  void USServer();
  void AsiaServer();
  void AuServer();
  void JpServer();
  void ServerSettingLoad();
  void ConnectServer() {}

  void Start() override {}
  void Update() override {}
};
