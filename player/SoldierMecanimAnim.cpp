/*
 * Looks the animator up once in Start, then tests the reference on each Update before writing to
 * it.
 */
#include "player/SoldierMecanimAnim.h"

#include "platform/input/Input.h"

void SoldierMecanimAnim::Start() {
  animator = GetComponent<anim::Animator>();
}

void SoldierMecanimAnim::Update() {
  anim::Animator* a = animator.get();
  if (!a) return;
  a->SetFloat("Horizontal", input::Input::GetAxis("Horizontal"));
  a->SetFloat("Vertical", input::Input::GetAxis("Vertical"));
}
