// The one instance of a component class that a scene publishes (`C::instance`), for code that
// cannot go on without it: a scene built without it stops the process with a message naming the
// class, where a bare dereference would crash without a word.
#pragma once

#include <cstdio>
#include <cstdlib>

template <class C>
C& requireInstance(C* instance, const char* className) {
  if (!instance) {
    std::fprintf(stderr, "fatal: no %s in the scene (%s::instance is not set)\n", className, className);
    std::abort();
  }
  return *instance;
}

#define INSTANCE(C) requireInstance(C::instance, #C)
