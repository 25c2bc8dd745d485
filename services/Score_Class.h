// One leaderboard row of the legacy web database: its 1-based rank, the player's name, score and
// country index (the flag sprite's name). A plain record.
#pragma once

#include <string>
#include <utility>

class Score_Class {
 public:
  int _rank = 0;
  std::string _username;
  int _score = 0;
  int _countryID = 0;

  Score_Class() = default;
  Score_Class(int rank, std::string username, int score, int countryID)
      : _rank(rank), _username(std::move(username)), _score(score), _countryID(countryID) {}
  bool operator==(const Score_Class&) const = default;
};
