#include "shell/PlayerEventForwarding.h"

#include "app/EventBindings.h"
#include "shell/Form.h"

void ForwardPlayerEvent(App& app, const platform::Event& event) {
    // The window's row of the binding table is looked up rather than its routine called by
    // name, so the forwarding follows whatever the window is bound to.
    for (const EventBinding& binding : EventBindings()) {
        if (binding.control == form::MainWindow && binding.type == event.type) {
            platform::Event asWindow = event;
            asWindow.control = form::MainWindow;
            binding.handler(app, asWindow);
            return;
        }
    }
}
