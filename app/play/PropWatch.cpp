/*
 * Prints a snapshot of the scene's moving props to stdout, one pass per component type, with the
 * caller's `when` label on each line so that snapshots from different moments can be told apart.
 * It keeps nothing between calls, so comparing two snapshots is left to whoever reads the output.
 */
#include "app/play/PropWatch.h"

#include <cstdio>

#include "platform/engine/Light.h"
#include "platform/ui/MeshRenderer.h"
#include "player/props/CubeAnimatorControl.h"
#include "player/props/LightFlicker.h"
#include "player/props/Rotate.h"
#include "player/props/RotateLog.h"
#include "player/props/TextureOffset.h"
#include "player/props/lensManager.h"

namespace {

const char* Name(const engine::Component& c) {
  return c.gameObject().name().c_str();
}

}  // namespace

void PropWatch::Print(engine::Engine& game, const char* when) {
  for (const Rotate* p : game.FindObjectsOfType<Rotate>())
    std::printf("prop (%s): \"%s\" turns, rotation (%.1f, %.1f, %.1f)\n", when, Name(*p),
                p->transform().eulerAngles().x, p->transform().eulerAngles().y,
                p->transform().eulerAngles().z);
  for (const RotateLog* p : game.FindObjectsOfType<RotateLog>())
    std::printf("prop (%s): \"%s\" turns, heading %.1f\n", when, Name(*p), p->transform().eulerAngles().y);
  for (const LightFlicker* p : game.FindObjectsOfType<LightFlicker>()) {
    const engine::Light* light = p->GetComponent<engine::Light>();
    // A flicker with no Light still gets its line, with intensity 0.000, so a printed zero means
    // either a dark lamp or no lamp.
    std::printf("prop (%s): \"%s\" flickers, intensity %.3f\n", when, Name(*p),
                light ? light->intensity() : 0.f);
  }
  for (const TextureOffset* p : game.FindObjectsOfType<TextureOffset>())
    std::printf("prop (%s): \"%s\" scrolls, offset %.3f\n", when, Name(*p),
                p->_material ? p->_material->mainTextureOffset().y : 0.f);
  for (const lensManager* p : game.FindObjectsOfType<lensManager>())
    std::printf("prop (%s): \"%s\" glows, alpha %.3f\n", when, Name(*p),
                p->lightMaterial ? p->lightMaterial->color.a : 0.f);
  // `move` is the driver's own field, printed as stored; the animator itself is not asked for its
  // speed.
  for (const CubeAnimatorControl* p : game.FindObjectsOfType<CubeAnimatorControl>())
    std::printf("prop (%s): \"%s\" animator speed %.2f\n", when, Name(*p), p->move);
}
