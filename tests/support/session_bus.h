#pragma once

#include "support/child_process.h"
#include "support/scratch_folder.h"

namespace vestiq {

// A private session bus, which this process and those it starts use for as long as it exists.
class SessionBus {
public:
    enum class Keyring { None, Unlocked };

    explicit SessionBus(Keyring keyring);
    ~SessionBus();

    void LockKeyring();

private:
    ScratchFolder home;
    ChildProcess shell;
};

}  // namespace vestiq
