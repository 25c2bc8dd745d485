// Static access to the current save store and its records, creating the records on first use.
//
// sm() is the store in the singleton slot; when the slot is empty it looks a SaveManager up among the
// loaded scene objects and puts it in the slot. Profile() and LoginInfo() then give the store's
// records, creating an empty profile (no name, no list) or a fresh record (method None) when the
// store has none. All three give null when there is no store (or no engine on this thread).
#pragma once

class SaveManager;
class Profile;
class LoginInfo;

class SM {
 public:
  static SaveManager* sm();
  static ::Profile* Profile();
  static ::LoginInfo* LoginInfo();
};
