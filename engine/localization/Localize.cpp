/*
 * Keeps a label's text in step with the localization tables. Enabling the component registers it
 * with the current tables and localizes once; disabling unregisters it. OnLocalize compares term,
 * prefix, suffix and language with those of the last run, looks the term up, applies the global
 * parameters, writes the label and then calls the listeners.
 */
#include "engine/localization/Localize.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Engine {

// The pointer is still set here only if OnDisable has not run since the last OnEnable.
Localize::~Localize() {
    if (library_) library_->Unregister(*this);
}

void Localize::OnEnable() {
    library_ = &Localization::Current();
    library_->Register(*this);
    OnLocalize();
}

void Localize::OnDisable() {
    if (library_) library_->Unregister(*this);
    library_ = nullptr;
}

void Localize::SetTerm(std::string_view value) {
    if (term != value) term.assign(value);
    if (IsActiveAndEnabled()) OnLocalize();
}

// A label given through SetTarget is not replaced by the object's own, even once its handle is
// empty.
TextLabel* Localize::Target() {
    if (!targetSet_ && !target_) target_ = GetComponent<TextLabel>();
    return target_.Get();
}

// Null brings back the search for the object's own label. Nothing is written to the new label
// until a localization that is not skipped.
void Localize::SetTarget(TextLabel* label) {
    target_ = label;
    targetSet_ = label != nullptr;
}

void Localize::OnLocalize(bool force) {
    Localization& tables = library_ ? *library_ : Localization::Current();
    if (!force && localized_ && lastTerm_ == term && lastPrefix_ == termPrefix && lastSuffix_ == termSuffix &&
        lastLanguage_ == tables.CurrentLanguage())
        return;
    // Recorded before the lookup, so a missing term is not looked up again until something changes
    // or a call is forced.
    localized_ = true;
    lastTerm_.assign(term);
    lastPrefix_.assign(termPrefix);
    lastSuffix_.assign(termSuffix);
    lastLanguage_.assign(tables.CurrentLanguage());

    if (!term.empty()) {
        if (tables.TryTranslate(term, text_)) {
            tables.ApplyGlobalParameters(text_);
            if (TextLabel* label = Target()) {
                if (termPrefix.empty() && termSuffix.empty()) label->SetText(text_);
                else label->SetText(termPrefix + text_ + termSuffix);
            }
        } else {
            // The label keeps the text it was made with; one made without shows the term itself,
            // so that a missing text is seen, not a blank.
            if (TextLabel* label = Target(); label && label->text.empty())
                label->SetText(termPrefix + term + termSuffix);
            if (warnedTerm_ != term) {
                warnedTerm_ = term;
                Console::Warning("Localize: term '" + term + "' not found (object '" + Owner().Name() + "')");
            }
        }
    } else {
        // An empty term leaves the label alone, yet the listeners are still called.
        text_.clear();
    }

    if (listeners_.empty()) return;
    // Listeners may add or remove others while they run, so the ids are copied first and each is
    // looked up again. One added meanwhile waits for the next localization.
    std::vector<ListenerId> ids;
    ids.reserve(listeners_.size());
    for (auto& l : listeners_) ids.push_back(l.first);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; });
        if (it == listeners_.end()) continue;  // removed by an earlier listener
        auto listener = it->second;            // the listener may remove itself
        listener();
    }
}

Localize::ListenerId Localize::AddLocalizeListener(std::function<void()> listener) {
    ListenerId id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localize::RemoveLocalizeListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void Localize::Describe(Engine::TypeBuilder<Localize>& t) {
    t.Field("term", &Localize::term)
        .Field("termPrefix", &Localize::termPrefix)
        .Field("termSuffix", &Localize::termSuffix);
}

}  // namespace Engine
