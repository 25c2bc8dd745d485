/*
 * Looks the animator up once, in Start, so one added to the object later goes unnoticed unless
 * `anim` is set from outside.
 */
#include "player/props/CubeAnimatorControl.h"

#include "platform/input/Input.h"

void CubeAnimatorControl::Start() {
  anim = GetComponent<anim::Animator>();
}

void CubeAnimatorControl::Update() {
  if (!anim) {
    missing_.Report(*this, "CubeAnimatorControl", "animator");
    return;
  }
  move = input::Input::GetAxis("Vertical");
  anim->SetFloat("Speed_f", move);
  if (input::Input::GetMouseButton(0)) anim->SetBool("Shoot_b", true);
}
