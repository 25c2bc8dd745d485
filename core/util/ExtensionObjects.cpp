// Helpers on scene objects, pictures, files and the device.
#include <algorithm>
#include <deque>
#include <filesystem>

#include "core/util/Extension.h"
#include "platform/engine/Engine.h"
#include "platform/services/Device.h"

namespace fs = std::filesystem;

namespace {

// Greedy match with a single point of return: star keeps the place of the latest "*" in the
// pattern, mark the place in the name where the text it swallows ends. An earlier star never needs
// another try, as the latest one can take up any surplus. The match is case-sensitive and must
// cover the whole name.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // Mismatch after a star: let it swallow one more character and retry the rest of the
      // pattern. "*.txt" on "a.b.txt" first accepts the "." after "a", fails on "b" against "t",
      // and succeeds once the star covers "a.b".
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up here, so pattern text left over after the trailing stars means no match:
  // "a?" fails on "a".
  return p == pattern.size();
}

// Entries of a directory split into files and subdirectories, each sorted by name; errors give none.
void List(const fs::path& dir, std::vector<fs::path>& files, std::vector<fs::path>& dirs) {
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    // A separate code for the type queries: a failure on one entry must not land in ec, which
    // would end the loop.
    std::error_code kind;
    if (it->is_directory(kind)) {
      dirs.push_back(it->path());
    } else if (it->is_regular_file(kind)) {
      files.push_back(it->path());
    }
  }
  // The iterator's order is unspecified; sorting makes FindFile's first hit and the order of
  // GetFilesRecursively repeatable.
  std::sort(files.begin(), files.end());
  std::sort(dirs.begin(), dirs.end());
}

}  // namespace

engine::Vec2 Extension::SwitchToRectTransform(const ui::RectTransform& from, const ui::RectTransform& to) {
  const engine::Vec3 local = to.transform().InverseTransformPoint(from.transform().position());
  return {local.x, local.y};
}

std::shared_ptr<ui::Texture> Extension::CreateColorFilledTexture(int width, int height,
                                                                 const ui::Color& color) {
  constexpr int kMaxSide = 8192;
  // Refused before anything is allocated; the largest picture holds 8192 * 8192 = 67108864 pixels.
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
  auto t = std::make_shared<ui::Texture>("ColorFilled", width, height);
  t->format = ui::TextureFormat::ARGB32;
  t->filterMode = ui::FilterMode::Point;
  t->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ui::Color32(color));
  return t;
}

ui::Canvas* Extension::GetCanvas(engine::Transform& transform) {
  return transform.gameObject().GetComponentInParent<ui::Canvas>();
}

void Extension::SetLayer(engine::GameObject& go, int layer, bool children) {
  go.setLayer(layer);
  if (!children) return;
  for (engine::Transform* child : go.transform().children()) SetLayer(child->gameObject(), layer, true);
}

void Extension::DestroyAllChildren(engine::Transform& transform) {
  const auto children = transform.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(&(*it)->gameObject());
}

// Tests the files of this level before it descends, then searches each subdirectory to its full
// depth before the next. Only the last extension is cut off: "save.tar.gz" is found as "save.tar",
// not as "save".
std::optional<std::string> Extension::FindFile(const std::string& name, const std::string& directory) {
  std::vector<fs::path> files, dirs;
  List(directory, files, dirs);
  for (const fs::path& f : files) {
    if (f.stem() == name) return f.string();
  }
  for (const fs::path& d : dirs) {
    if (auto found = FindFile(name, d.string())) return found;
  }
  return std::nullopt;
}

std::vector<std::string> Extension::GetFilesRecursively(const std::string& path, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) return out;
  std::deque<fs::path> queue{fs::path(path)};
  while (!queue.empty()) {
    const fs::path dir = queue.front();
    queue.pop_front();
    std::vector<fs::path> files, dirs;
    List(dir, files, dirs);
    for (const fs::path& f : files) {
      // The pattern sees the file name with its extension, without the directories above it.
      if (WildcardMatch(pattern, f.filename().string())) out.push_back(f.string());
    }
    // Joining at the back of the queue puts a whole level ahead of the next deeper one.
    for (const fs::path& d : dirs) queue.push_back(d);
  }
  return out;
}

bool Extension::CheckNet() {
  return services::Device::Current().internetReachability() != services::Reachability::NotReachable;
}

void Extension::Quit() {
  engine::Application::Quit();
}

ui::Tween Extension::DoVolume(audio::AudioSource& source, float volume, float duration) {
  // The tween can outlive the source, so the callbacks hold a Ref and test it: once the source is
  // gone, reads give 0 and writes do nothing.
  engine::Ref<audio::AudioSource> s(&source);
  return ui::TweenService::Current()
      .To(
          &source, [s] { return s ? s->volume() : 0.f; },
          [s](float v) {
            if (s) s->setVolume(v);
          },
          volume, duration, &source)
      .SetUnscaledTime(true);
}
