// The event hub of an AI fighter (a campaign enemy, an offline bot, an online bot): the flags and
// references its components share, its current target, and the twelve events through which the
// components talk to each other without holding references to each other. Its presence marks a roster
// entry as a bot.
//
// Callers may rely on:
// - A raise calls the handlers in the order they subscribed, each once per subscription, before it
//   returns. The handlers called are exactly those subscribed when the raise starts: one that
//   unsubscribes itself or others during the raise changes nothing for that raise, and one subscribed
//   during the raise is first called by the next one.
// - A handler is a member function of an object; Unsubscribe with the same object and the same member
//   function removes the latest such subscription (none: nothing happens). Components subscribe when
//   they are enabled and unsubscribe the same handlers when disabled, so a disabled component hears
//   nothing and one switched on again is subscribed once.
// - CallEventEnemyLostTarget clears myTarget after the handlers, CallEventEnemySetNavTarget sets it
//   after them; both also when nobody listens.
// - networked tells an online bot (thinking on the master, damage and death through remote calls on
//   pv) from an enemy that exists on this client only. While stopAI is set the fighter's detection and
//   attack do nothing (the match controller sets it on every bot when a round ends and clears it when
//   play resumes).
// - Everything runs on the client's main thread.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/net/NetView.h"

class Enemy_Master : public engine::Component {
 public:
  // One event: handlers taking A..., called as described above.
  template <class... A>
  class Event {
   public:
    template <class T>
    void Subscribe(T* owner, void (T::*handler)(A...)) {
      auto entry = std::make_shared<Entry>();
      entry->owner = owner;
      entry->same = [handler](const std::type_info& type, const void* other) {
        using M = void (T::*)(A...);
        return type == typeid(M) && *static_cast<const M*>(other) == handler;
      };
      entry->call = [owner, handler](A... args) { (owner->*handler)(args...); };
      entries_.push_back(std::move(entry));
    }

    template <class T>
    void Unsubscribe(T* owner, void (T::*handler)(A...)) {
      using M = void (T::*)(A...);
      for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if ((*it)->owner == owner && (*it)->same(typeid(M), &handler)) {
          entries_.erase(std::next(it).base());
          return;
        }
      }
    }

    void Raise(A... args) const {
      const auto subscribed = entries_;  // who is called is fixed when the raise starts
      for (const auto& entry : subscribed) entry->call(args...);
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

   private:
    struct Entry {
      const void* owner = nullptr;
      std::function<bool(const std::type_info&, const void*)> same;
      std::function<void(A...)> call;
    };
    std::vector<std::shared_ptr<const Entry>> entries_;
  };

  // The hub's delegate types: no arguments; the damage record (amount to deduct, dealer's player id,
  // dealer's team, kill-feed weapon icon, hit collider's multiplier); a target object.
  using GeneralEventHandler = Event<>;
  using HealthEventHandler = Event<int, int, int, int, int>;
  using NavTargetEventHandler = Event<engine::GameObject*>;

  // ---- fields, in declaration order ------------------------------------------------------------------
  bool networked = false;                        // an online bot
  engine::Ref<net::NetView> pv;                  // the view its components call through (online bots)
  engine::Ref<engine::GameObject> myTarget;      // the fighter it is after; none
  engine::Ref<engine::GameObject> barTransform;  // where the target bars follow a hit fighter
  bool isOnRoute = false;                        // the agent is walking to a destination
  bool isNavPaused = false;                      // the agent is held still
  bool stopAI = false;                           // while set the fighter's detection and attack do nothing

  GeneralEventHandler EventEnemyDie;
  GeneralEventHandler EventEnemyWalking;
  GeneralEventHandler EventEnemyReachedNavTarget;
  GeneralEventHandler EventEnemyAttack;
  GeneralEventHandler EventEnemyLostTarget;
  GeneralEventHandler EventEnemyRunning;
  GeneralEventHandler EventEnemyIdle;
  GeneralEventHandler EventEnemyReset;
  GeneralEventHandler EventEnemyReload;
  GeneralEventHandler EventEnemyStopMove;
  HealthEventHandler EventEnemyDeductHealth;
  NavTargetEventHandler EventEnemySetNavTarget;

  // ---- raises ------------------------------------------------------------------------------------------
  void CallEventEnemyDie() { EventEnemyDie.Raise(); }
  void CallEventEnemyWalking() { EventEnemyWalking.Raise(); }
  void CallEventEnemyReachedNavTarget() { EventEnemyReachedNavTarget.Raise(); }
  void CallEventEnemyAttack() { EventEnemyAttack.Raise(); }
  void CallEventEnemyRunning() { EventEnemyRunning.Raise(); }
  void CallEventEnemyIdle() { EventEnemyIdle.Raise(); }
  void CallEventEnemyReset() { EventEnemyReset.Raise(); }
  void CallEventEnemyReload() { EventEnemyReload.Raise(); }
  void CallEventEnemyStopMove() { EventEnemyStopMove.Raise(); }
  void CallEventEnemyDeductHealth(int health, int killerID, int killerTeamID, int killerWeaponID,
                                  int bodyPart) {
    EventEnemyDeductHealth.Raise(health, killerID, killerTeamID, killerWeaponID, bodyPart);
  }
  void CallEventEnemyLostTarget() {
    EventEnemyLostTarget.Raise();
    myTarget = nullptr;
  }
  void CallEventEnemySetNavTarget(engine::GameObject* targetTransform) {
    EventEnemySetNavTarget.Raise(targetTransform);
    myTarget = targetTransform;
  }
};
