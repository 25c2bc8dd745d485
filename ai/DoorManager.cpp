/*
 * Opens a zone door while the player's collider is in its volume, and shuts it again on request.
 * Both ways go through the animator's "open" bool, which the shared controller turns into a change
 * of state. The references are optional and are tested before use.
 */
#include "ai/DoorManager.h"

void DoorManager::OnTriggerStay(physics::Collider& other) {
  // Trigger calls reach a switched-off component too: only an armed door opens.
  if (!enabled() || !other.CompareTag("Player")) return;
  physics::Collider* volume = collider.get();
  if (volume && !volume->enabled()) return;
  if (anim::Animator* a = animator.get()) a->SetBool("open", true);
  if (engine::GameObject* next = nextToActive.get()) next->SetActive(true);
  if (audio::AudioSource* sound = audio.get()) sound->Play();
  // The trigger call repeats while the player stands inside, so with the volume left on the sound
  // would restart each time.
  if (volume) volume->setEnabled(false);
}

// nextToActive is left as it is: closing does not switch off what the door revealed.
void DoorManager::Close() {
  if (anim::Animator* a = animator.get()) a->SetBool("open", false);
  if (physics::Collider* volume = collider.get()) volume->setEnabled(false);
  setEnabled(false);
}

std::shared_ptr<const anim::AnimatorController> DoorManager::Controller() {
  // Built once per thread, on the first call, and then shared.
  static thread_local std::shared_ptr<const anim::AnimatorController> controller = [] {
    auto c = std::make_shared<anim::AnimatorController>("Door");
    const int open = c->AddParameter({.name = "open", .type = anim::ParameterType::Bool});
    const int closed = c->AddState({.name = "Closed", .clip = nullptr, .length = 1.f, .loop = true});
    const int opened = c->AddState({.name = "Open", .clip = nullptr, .length = 1.f, .loop = true});
    c->setDefaultState(closed);
    c->AddTransition({.from = closed,
                      .to = opened,
                      .conditions = {{open, anim::ConditionMode::If, 0.f}},
                      .duration = 0.5f});
    c->AddTransition({.from = opened,
                      .to = closed,
                      .conditions = {{open, anim::ConditionMode::IfNot, 0.f}},
                      .duration = 0.5f});
    return std::shared_ptr<const anim::AnimatorController>(std::move(c));
  }();
  return controller;
}
