/*
 * Forwards each call to the engine that is current at that moment and keeps no state here, so the
 * same call can answer differently for another client's engine.
 */
#include "platform/engine/Application.h"

#include "platform/engine/Engine.h"

namespace engine {

const std::string& Application::persistentDataPath() {
  return Engine::Current().app().persistentDataPath;
}
const std::string& Application::identifier() {
  return Engine::Current().app().identifier;
}
const std::string& Application::version() {
  return Engine::Current().app().version;
}
const std::string& Application::platform() {
  return Engine::Current().app().platform;
}
int Application::targetFrameRate() {
  return Engine::Current().app().targetFrameRate;
}
// Stores `fps` as given, including the default of -1.
void Application::setTargetFrameRate(int fps) {
  Engine::Current().app().targetFrameRate = fps;
}
void Application::Quit() {
  Engine::Current().Quit();
}
bool Application::isQuitting() {
  return Engine::Current().isQuitting();
}

int Screen::width() {
  return Engine::Current().app().screenWidth;
}
int Screen::height() {
  return Engine::Current().app().screenHeight;
}
// Camera reads the size anew at each conversion, so a change counts from the next one.
void Screen::SetResolution(int width, int height) {
  Engine::Current().app().screenWidth = width;
  Engine::Current().app().screenHeight = height;
}

}  // namespace engine
