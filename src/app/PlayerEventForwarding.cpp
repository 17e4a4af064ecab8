#include "app/PlayerEventForwarding.h"

#include "shell/Form.h"
#include "state/App.h"

void ForwardPlayerEvent(App& app, const platform::Event& event) {
    // Handed to the dispatcher as the window's own event, so the forwarding follows whatever the
    // window is bound to.
    platform::Event asWindow = event;
    asWindow.control = form::MainWindow;
    if (app.events != nullptr)
        app.events->handleEvent(asWindow);
}
