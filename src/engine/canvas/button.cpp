/*
 * Holds what a button does when clicked: it sends the authored message first, then runs the
 * listeners added at run time.
 */
#include "engine/canvas/button.h"

#include "engine/content/fields.h"

namespace karn {

void Button::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("sendTo", sendTo);
    fields("message", message);
}

void Button::OnCreated() {
    // An authored graphic is kept. With neither, this stays null and no graphic is tinted while
    // the button is held.
    if (!targetGraphic) targetGraphic = object().Get<Graphic>();
}

void Button::Click() {
    if (sendTo && !sendTo->Send({.name = message, .sender = this}))
        LogError("{}: nothing on {} answers \"{}\"", Label(), sendTo->name, message);

    const std::vector<Action> current = listeners;  // a listener may rewire the button
    for (const Action& listener : current) listener();
}

}  // namespace karn
