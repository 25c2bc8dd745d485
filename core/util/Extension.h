// Small functions shared by the whole game: index guards, enum and number parsing, a random letter, a
// deep-copying slice, rectangle and colour setters, remapping, and string, date, JSON, compression,
// file and tween helpers.
//
// Callers may rely on:
// - Guards and parsers never throw: a bad text gives the stated default or nullopt. Index-taking
//   list helpers (SubArrayDeepClone, ShiftElement) throw std::out_of_range for indexes outside the
//   list, as they mean a caller's bug.
// - Enum names come from an EnumNames<E> specialisation listing each member's exact name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TweenService.h"
#include "platform/ui/Widget.h"
#include "platform/util/CivilTime.h"

// Specialise for an enumeration to make TryParse and ParseEnum know its names:
//   template <> struct EnumNames<ServerErrorCode> {
//     static constexpr std::pair<std::string_view, ServerErrorCode> items[] = {{"ConnectionError", ...}};
//   };
template <class E>
struct EnumNames;

enum class RemapType {
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
  f13,
  f14,
  f15,
  f16,
  f17,
  f18,
  f19,
  f20,
  f21,
  f22,
  f23,
  f24,
};

// A civil date and time as the device's clock shows it (no time zone of its own).
using DateTime = util::CivilTime;

class Extension {
 public:
  // ---- index guards -----------------------------------------------------------------------------------
  template <class C>
  static bool HaveIndex(const C* collection, int index) {
    return collection && HaveIndex(*collection, index);
  }
  template <class C>
  static bool HaveIndex(const C& collection, int index) {
    return !collection.empty() && index >= 0 && static_cast<std::size_t>(index) < collection.size();
  }

  // ---- random, parsing --------------------------------------------------------------------------------
  static constexpr std::string_view kLetters = "_abcdefghijklmnopqrstuvwxyz1234567890";
  // One character of the first 36 of kLetters (the final "0" never comes out).
  static std::string GetRandomLetter(engine::RandomGenerator& random);

  template <class E>
  static bool TryParse(const std::optional<std::string>& value, E& result) {
    if (value) {
      for (const auto& [name, member] : EnumNames<E>::items) {
        if (*value == name) {
          result = member;
          return true;
        }
      }
    }
    result = static_cast<E>(0);
    return false;
  }
  // Case-insensitive name match; nullopt when no member has the name.
  template <class E>
  static std::optional<E> ParseEnum(std::string_view value) {
    for (const auto& [name, member] : EnumNames<E>::items) {
      if (EqualsIgnoreCase(name, value)) return member;
    }
    return std::nullopt;
  }

  // Integer parse; a text that is no integer logs "Can't parse this string: " + text and gives 0.
  static int ToInt(std::string_view text);
  // Float parse ("," or "." as decimal point); a text that is no number logs the same warning and
  // gives 0.
  static float ToFloat(std::string_view text);
  // Absent: false; lower-cased text containing "true": true, else containing "false": false; else
  // the error "Not converting to bool!" and false.
  static bool ParseBool(const std::optional<std::string>& text);

  // ---- copies -----------------------------------------------------------------------------------------
  // Copies `length` elements (the rest when none) from `index` into a new, independent list.
  template <class T>
  static std::vector<T> SubArrayDeepClone(const std::vector<T>& data, int index,
                                          std::optional<int> length = {}) {
    if (index < 0 || static_cast<std::size_t>(index) > data.size())
      throw std::out_of_range("SubArrayDeepClone index");
    const std::size_t n =
        length ? static_cast<std::size_t>(*length) : data.size() - static_cast<std::size_t>(index);
    if ((length && *length < 0) || static_cast<std::size_t>(index) + n > data.size()) {
      throw std::out_of_range("SubArrayDeepClone length");
    }
    return std::vector<T>(data.begin() + index, data.begin() + index + static_cast<std::ptrdiff_t>(n));
  }
  template <class T>
  static T DeepCopyObjectWithJson(const T& value) {
    return nlohmann::json(value).template get<T>();
  }

  // ---- rectangles and colours ---------------------------------------------------------------------------
  static void SetSizeDeltaX(ui::RectTransform& rect, float x) { rect.sizeDelta.x = x; }
  static void SetSizeDeltaY(ui::RectTransform& rect, float y) { rect.sizeDelta.y = y; }
  static void SetAnchorPosX(ui::RectTransform& rect, float x) { rect.anchoredPosition.x = x; }
  static void SetAnchorPosY(ui::RectTransform& rect, float y) { rect.anchoredPosition.y = y; }
  static void SetPivotPosX(ui::RectTransform& rect, float x) { rect.pivot.x = x; }
  static void SetPivotPosY(ui::RectTransform& rect, float y) { rect.pivot.y = y; }
  // The position of `from`'s pivot in `to`'s local space.
  static engine::Vec2 SwitchToRectTransform(const ui::RectTransform& from, const ui::RectTransform& to);
  static void SetColorA(ui::Widget& graphic, float alpha) { graphic.setAlpha(alpha); }
  static ui::Color SetColorA(ui::Color color, float alpha) {
    color.a = alpha;
    return color;
  }
  // A packed 0xAARRGGBB colour with its top byte replaced.
  static std::uint32_t SetColorA(std::uint32_t argb, std::uint8_t alpha) {
    return (argb & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
  }
  static void SetAlpha(ui::Widget& graphic, float alpha) { graphic.setAlpha(alpha); }
  // A w x h picture (ARGB32, point filtering) of one colour; null for sizes outside 1..8192.
  static std::shared_ptr<ui::Texture> CreateColorFilledTexture(int width, int height, const ui::Color& color);

  // ---- numbers ------------------------------------------------------------------------------------------
  // (value - min1) / (max1 - min1) * (max2 - min2) + min2, unclamped.
  static float Remap(float value, float min1, float max1, float min2, float max2);
  // The same with the four bounds in one of 24 fixed orders; f3 is the plain Remap; other values give
  // -1e11.
  static float Remap(RemapType type, float value, float min1, float max1, float min2, float max2);
  static float EaseOut(float t) { return 1.f - (1.f - t) * (1.f - t) * (1.f - t); }
  static float EaseIn(float t) { return t * t * t; }
  static int GCD(int a, int b);
  static float Distance(const engine::Vec3& a, const engine::Vec3& b) { return engine::Distance(a, b); }
  static engine::Vec2 Rotate(const engine::Vec2& v, float degrees);
  static engine::Quat ToQuaternion(const engine::Vec3& eulerDegrees) {
    return engine::EulerToQuat(eulerDegrees);
  }
  static engine::Mat4 MatrixLerp(const engine::Mat4& a, const engine::Mat4& b, float t);

  // ---- text -------------------------------------------------------------------------------------------
  // Two decimals, truncated: 3 -> "3.00", 3.14159 -> "3.14".
  static std::string FloatToDecimalString(float value);
  // "mm:ss", each part padded to two digits: 75 -> "01:15".
  static std::string SecondsToMinuteFormat(int seconds);
  static bool ContainsAny(std::string_view text, const std::vector<std::string>& parts);
  static char CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
  // Lines split at line feeds, then at the delimiter; no quoting.
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view text, char delimiter);
  // 32 lower-case hex digits of the MD5 of the text's ASCII bytes (other characters count as "?").
  static std::string CalculateMD5Hash(std::string_view text);
  // Base64 of (the UTF-8 length as 4 little-endian bytes, then the gzip stream of the text).
  static std::string CompressString(std::string_view text);
  // The reverse; nullopt for text that is not such a form (or claims more than 64 MiB).
  static std::optional<std::string> DecompressString(std::string_view packed);

  // ---- dates ------------------------------------------------------------------------------------------
  // The exact pattern "dd.MM.yyyy HH:mm:ss".
  static std::optional<DateTime> ConvertStringToDateTime(std::string_view text);
  static std::string ConvertDateTimeToString(const DateTime& dt);
  // Whole seconds from the local time of the epoch (1970-01-01 00:00:00 UTC) to `dt`.
  static int ConvertDateTimeToTimestamp(const DateTime& dt);
  // The local time `seconds` after the epoch.
  static DateTime ConvertTimestampToDateTime(float seconds);

  // ---- JSON -------------------------------------------------------------------------------------------
  template <class T>
  static std::string SerializeObject(const T& value) {
    return nlohmann::json(value).dump(2);
  }
  // False for absent or short text; the trimmed text must be "{...}" or "[...]" and parse, else the
  // parse message is logged.
  static bool IsValidJson(const std::optional<std::string>& text);
  template <class T>
  static bool IsValidJson(const std::optional<std::string>& text) {
    if (!IsValidJson(text)) return false;
    try {
      const T value = nlohmann::json::parse(*text).template get<T>();
      (void)value;
      return true;
    } catch (const std::exception& e) {
      engine::Debug::Log(e.what());
      return false;
    }
  }

  // ---- lists ------------------------------------------------------------------------------------------
  // Same elements with the same counts; matched elements are removed from both lists as it goes.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    const std::vector<T> items = list1;
    for (const T& item : items) {
      auto it = std::find(list2.begin(), list2.end(), item);
      if (it == list2.end()) return false;
      list2.erase(it);
      list1.erase(std::find(list1.begin(), list1.end(), item));
    }
    return list1.empty() && list2.empty();
  }
  template <class T>
  static void PrintList(const std::vector<T>& list) {
    std::ostringstream out;
    for (std::size_t i = 0; i < list.size(); ++i) out << (i ? ", " : "") << list[i];
    engine::Debug::Log(out.str());
  }
  // A new list with the element at `from` moved to `to`.
  template <class T>
  static std::vector<T> ShiftElement(const std::vector<T>& list, int from, int to) {
    if (!HaveIndex(list, from) || !HaveIndex(list, to)) throw std::out_of_range("ShiftElement index");
    std::vector<T> out = list;
    if (from == to) return out;
    T moved = out[static_cast<std::size_t>(from)];
    out.erase(out.begin() + from);
    out.insert(out.begin() + to, std::move(moved));
    return out;
  }
  template <class T>
  static void SwapValue(T& a, T& b) {
    std::swap(a, b);
  }

  // ---- objects, files, device -----------------------------------------------------------------------
  static ui::Canvas* GetCanvas(engine::Transform& transform);
  static void SetLayer(engine::GameObject& go, int layer, bool children);
  static void DestroyAllChildren(engine::Transform& transform);
  // The first file of the directory (names in order) whose name without extension is `name`, else the
  // same search in each subdirectory in order.
  static std::optional<std::string> FindFile(const std::string& name, const std::string& directory);
  // Every file under the path whose name matches the pattern ("*" and "?"), breadth first.
  static std::vector<std::string> GetFilesRecursively(const std::string& path, const std::string& pattern);
  static bool CheckNet();
  static void Quit();
  // A tween of the source's volume on unscaled time.
  static ui::Tween DoVolume(audio::AudioSource& source, float volume, float duration);

 private:
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (CharToLower(a[i]) != CharToLower(b[i])) return false;
    }
    return true;
  }
};
