// tests/support/core_scope.h: CoreScope, which narrows the cores the calling
// thread may run on to the first count of them for its scope, as taskset
// narrows a process's: threads started meanwhile inherit the narrower set.
#pragma once

#include <sched.h>

class CoreScope {
public:
	explicit CoreScope(int count)
	{
		sched_getaffinity(0, sizeof fSaved, &fSaved);
		cpu_set_t set;
		CPU_ZERO(&set);
		int taken = 0;
		for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; cpu++) {
			if (CPU_ISSET(cpu, &fSaved)) {
				CPU_SET(cpu, &set);
				taken++;
			}
		}
		sched_setaffinity(0, sizeof set, &set);
	}
	~CoreScope() { sched_setaffinity(0, sizeof fSaved, &fSaved); }
	CoreScope(const CoreScope&) = delete;
	CoreScope& operator=(const CoreScope&) = delete;

private:
	cpu_set_t fSaved;
};
