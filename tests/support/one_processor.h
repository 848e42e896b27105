#pragma once

#include <gtest/gtest.h>
#include <sched.h>

// Runs `work` with the process held to one of the processors it may use,
// then lets it use them all again: work shared among workers must come out
// as it does when one does it all.
template <class Work>
void on_one_processor(Work work) {
  cpu_set_t all, one;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  work();
  ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
}
