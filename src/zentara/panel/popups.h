#pragma once

#include "engine/ui/controls/button.h"

namespace vestiq {

class IPop {
public:
    virtual ~IPop() = default;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
};

// A message over the partner panel. One that opens while the panel is collapsed waits there to be seen.
class PopupBaseBehaviour : public Component, public IPop {
public:
    void Init() override;
    void Dispose() override { Close(); }
    virtual void Open();
    virtual void Close();

    Ref<Button> closeButton;
};

// Opens when the wallet's NFTs could not be read.
class ErrorPopup : public PopupBaseBehaviour {
public:
    void Init() override;
    void Close() override;

    Ref<Text> errorDescription;
};

class NoSupportedWalletPopup : public PopupBaseBehaviour {
public:
    void Init() override;
};

class DisconnectWalletPopup : public PopupBaseBehaviour {
public:
    void Init() override;
};

class OpenYourBrowserPopup : public PopupBaseBehaviour {};

}  // namespace vestiq
