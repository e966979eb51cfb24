// The one instance of a component class that a scene publishes (`C::instance`): published by the
// runtime as the component is created, and empty once the component is removed, whatever its
// class overrides. Code that cannot go on without it reaches it through `->` or `*`: a scene built
// without it stops the process with a message naming the class, where a bare dereference would
// crash without a word.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "platform/handle.h"
#include "platform/instance.h"

template <class C>
class Published {
 public:
  // The instance, or null while none is published.
  C* get() const {
    C* c = handle_.existing();
    return c && !c->destroyed() ? c : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  C& operator*() const {
    C* c = get();
    if (!c) {
      std::fprintf(stderr, "fatal: no %s in the scene (%s::instance is not set)\n", C::componentName(), C::componentName());
      std::abort();
    }
    return *c;
  }
  C* operator->() const { return &**this; }

  // The runtime's, at the component's creation (GameObject::add), and a test's.
  void publish(C& instance) { handle_ = Handle<C>(instance); }

 private:
  Handle<C> handle_;
};

// In a class's body: its className() and its published instance, the class named once.
#define PUBLISHED_COMPONENT(C) \
  COMPONENT(C)                 \
  static inline Published<C> instance;
