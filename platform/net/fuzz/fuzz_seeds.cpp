// Writes one valid encoded message of every kind into the folder given as argument: the fuzzer's seeds.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/net/wire/Codec.h"

using namespace net;

// Exits with 2 on a wrong argument count, 1 when a sample does not encode and 0 at the end of the
// list.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  // CreateRoom, JoinOrCreateRoom and Joined share these options, so their seeds carry non-empty
  // key lists as well as a player limit.
  RoomOptions o;
  o.maxPlayers = 8;
  o.lobbyKeys = {"MapName"};
  o.masterOnlyKeys = {"GameStatus"};
  // Mixes scalars, arrays, vectors, a nested table, a player reference and an empty Value, so one
  // property set takes the encoder through many value types. The f suffix matters: 180.f is stored
  // as a float, 1.5 as a double.
  const Properties props{{"MapName", "Depot"},
                         {"RT", 180.f},
                         {"D", 1.5},
                         {"Hp", std::vector<std::int32_t>{1, 2}},
                         {"S", std::vector<std::string>{"a"}},
                         {"F", std::vector<float>{0.5f}},
                         {"V", engine::Vec3(1, 2, 3)},
                         {"Q", engine::Quat(1, 0, 0, 0)},
                         {"T", Table{{"x", true}}},
                         {"P", PlayerRef{2}},
                         {"N", Value()}};
  const std::vector<Value> args{7, "text", engine::Vec3(0, 1, 0)};
  // Holds messages of both directions, since Encode takes no direction. A new message kind gets a
  // seed only once it has an entry here.
  const Message samples[] = {
      msg::Hello{1, "1.0", "eu", "ann", 1.0},
      msg::Ping{1.0},
      msg::SetNickname{"bob"},
      msg::CreateRoom{"R", o, props},
      msg::JoinRoom{"R"},
      msg::JoinOrCreateRoom{"R", o, props},
      msg::LeaveRoom{},
      msg::SetRoomProps{props},
      msg::SetPlayerProps{1, props},
      msg::SetMaster{2},
      msg::Rpc{100, "M", RpcTarget::AllBuffered, args},
      msg::Instantiate{2001, "T", engine::Vec3(1), engine::Quat(1, 0, 0, 0), false, 0, args},
      msg::Destroy{2001},
      msg::Stream{false, {StreamEntry{2001, args}}},
      msg::Welcome{1, 1, "eu"},
      msg::Pong{1, 2},
      msg::RoomList{3, {RoomListEntry{"R", 1, 8, true, props}}},
      msg::Joined{"R", true, 1, 1, 0, o, props, {PlayerState{1, "ann", props}}},
      msg::JoinFailed{JoinError::Full, "full"},
      msg::PlayerJoined{PlayerState{2, "bob", {}}},
      msg::PlayerLeft{2},
      msg::NicknameChanged{2, "b"},
      msg::MasterChanged{2},
      msg::RoomPropsChanged{1, true, props},
      msg::PlayerPropsChanged{1, 1, true, props},
      msg::PropsRefused{0, props, {"k"}, "r"},
      msg::RpcEvent{1, true, 10, 100, "M", args},
      msg::InstantiateEvent{1, 1, 1001, "T", engine::Vec3(0), engine::Quat(1, 0, 0, 0), 0, 10, args},
      msg::DestroyEvent{1, 1001},
      msg::StreamEvent{1, true, 10, false, {StreamEntry{1001, args}}},
      msg::Refused{RefusalKind::BufferedCall, 100, "M", "full"}};
  int n = 0;
  for (const Message& m : samples) {
    EncodeResult e = Encode(m);
    // The first sample that fails ends the run; seeds written before it stay in the folder.
    if (!e.ok()) {
      std::fprintf(stderr, "seed %s: %s\n", MessageName(m), e.error.c_str());
      return 1;
    }
    // The counter keeps names distinct and in list order: the first file starts with seed-0-, the
    // next with seed-1-. The folder must already exist, because ofstream creates no directories.
    // Binary mode keeps newline bytes from being translated on Windows.
    std::ofstream out(std::string(argv[1]) + "/seed-" + std::to_string(n++) + "-" + MessageName(m),
                      std::ios::binary);
    out.write(reinterpret_cast<const char*>(e.bytes.data()), static_cast<std::streamsize>(e.bytes.size()));
  }
  return 0;
}
