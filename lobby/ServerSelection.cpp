/*
 * Ties the button methods to fixed positions in ServerRegions::kRegions, so reordering that table
 * changes what the buttons pick and what saved numbers mean.
 */
#include "lobby/ServerSelection.h"

#include "lobby/ServerRegions.h"

void ServerSelection::EuServer() {
  ServerRegions::Press(0, serverName);
}
void ServerSelection::USServer() {
  ServerRegions::Press(1, serverName);
}
void ServerSelection::AsiaServer() {
  ServerRegions::Press(2, serverName);
}
void ServerSelection::AuServer() {
  ServerRegions::Press(3, serverName);
}
void ServerSelection::JpServer() {
  ServerRegions::Press(4, serverName);
}
void ServerSelection::ServerSettingLoad() {
  ServerRegions::LoadSaved(serverName);
}
