// ConnectMenu: the connect step, the region screen and the failure resets.
#include "core/settings/GameSettings.h"
#include "lobby/ConnectMenu.h"
#include "lobby/ServerRegions.h"
#include "platform/net/Net.h"

using net::ConnectionState;
using net::Net;

engine::Routine ConnectMenu::ConnectStep(bool disconnectFirst) {
  if (disconnectFirst) {
    // Also ends offline mode, which counts as connected.
    while (Net::IsConnected()) {
      if (Net::State() != ConnectionState::Disconnecting) Net::Disconnect();
      co_await engine::NextFrame();
    }
  }
  // A request goes out once per fall back to disconnected; a pending attempt is left to the service,
  // which reports a connect failure after its own time limit.
  while (!Net::IsConnected()) {
    if (Net::State() == ConnectionState::Disconnected) Net::Connect(networkVersion);
    co_await engine::NextFrame();
  }
}

// ---- region
// ------------------------------------------------------------------------------------------------

void ConnectMenu::SelectServer() {
  PlayClick();
  ShowWithTween(selectServerEkrani);
  Show(girisEkrani, false);
  Show(gold_money_buttons, false);
  Show(hangarPerde, true);
}

// The region buttons leave a live connection alone: the region takes effect at the next connect.
void ConnectMenu::PickRegion(int number) {
  ServerRegions::Press(number, serverName);
  ShowWithTween(girisEkrani);
  Show(selectServerEkrani, false);
}
void ConnectMenu::EuServer() {
  PickRegion(0);
}
void ConnectMenu::USServer() {
  PickRegion(1);
}
void ConnectMenu::AsiaServer() {
  PickRegion(2);
}
void ConnectMenu::AuServer() {
  PickRegion(3);
}
void ConnectMenu::JpServer() {
  PickRegion(4);
}

void ConnectMenu::ServerSettingLoad() {
  ServerRegions::LoadSaved(serverName);
}

// ---- failures
// ------------------------------------------------------------------------------------------------

void ConnectMenu::OnConnectFailed() {
  ResetAfterConnectFailure();
}

void ConnectMenu::OnJoinRoomFailed(net::JoinError /*code*/, const std::string& /*reason*/) {
  ResetAfterJoinFailure();
}

void ConnectMenu::ResetAfterConnectFailure() {
  mapKontrol = true;
  for (const Screen* s : {&gameSelectEkrani, &gameSelectPanelleri, &quickBattleDM, &quickBattleTDM,
                          &customButtonGO, &gameSelectBackButtonGO, &quickBattleNation, &loobyButtonsGO}) {
    Show(*s, true);
  }
  for (const Screen* s :
       {&loadingBarGO, &randomMapShowCase, &secilenMapShowCase, &refreshingTextGO, &refreshingCustomTextGO}) {
    Show(*s, false);
  }
  SetText(gameSelectInfo, "Unable to Connect to Server, Please Try Again...");
  SetText(createDurumText, "Connection problem, pelase try again...");
  GameSettings::errorText = "Connection problem, pelase try again";
  // Ends the waiting connect steps, the list pollers and the search clock.
  StopAllRoutines();
  StartRoutine(MapSecimKontrol());
}

void ConnectMenu::ResetAfterJoinFailure() {
  mapKontrol = true;
  // The failed join is over: quick play and the search may join listed rooms again.
  quickPlayOdaBuldu = false;
  for (const Screen* s :
       {&gameSelectEkrani, &gameSelectPanelleri, &quickBattleDM, &quickBattleTDM, &customButtonGO,
        &gameSelectBackButtonGO, &quickBattleNation, &loobyButtonsGO, &createPanelButtons}) {
    Show(*s, true);
  }
  for (const Screen* s : {&loadingBarGO, &randomMapShowCase, &secilenMapShowCase, &refreshingTextGO,
                          &refreshingCustomTextGO, &searcingTheRoom}) {
    Show(*s, false);
  }
  SetText(gameSelectInfo, "Unable to Connect to Server, Please Try Again...");
  SetText(createDurumText, "Unable to Connect to Server, Please Try Again...");
  GameSettings::errorText = "Unable to create / join new room, please try again";
  StopAllRoutines();
  StartRoutine(MapSecimKontrol());
}

void ConnectMenu::ResetAfterNotConnected() {
  mapKontrol = true;
  GameSettings::errorText = "Unable to connect to Torvo Server, please try again";
  for (const Screen* s :
       {&quickBattleDM, &quickBattleTDM, &customButtonGO, &gameSelectBackButtonGO, &quickBattleNation,
        &loobyButtonsGO, &createPanelButtons, &gameSelectEkrani, &gameSelectPanelleri}) {
    Show(*s, true);
  }
  for (const Screen* s : {&loadingBarGO, &randomMapShowCase, &secilenMapShowCase, &searcingTheRoom})
    Show(*s, false);
  SetText(createDurumText, "Unable to Connect to Server, Please Try Again...");
  StartRoutine(MapSecimKontrol());
}
