/*
 * Shows the progression value and animates each rise in it. Awake subscribes to the progression
 * service and records the value, colour and position that later animations start from or return
 * to. A change then passes through OnValueChanged to Animate, which updates the total at once and
 * lets a second label with the gain move, scale and fade. OnDestroy removes the listener by the
 * token that Awake kept.
 */
#include "menus/pause/ProgressText.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/LogValue.hpp"

namespace Brem {

namespace {

std::string WithNumber(const char* format, int value) {
    const Services::LogValue args[] = {value};
    return Services::FormatComposite(format, args);
}

}  // namespace

void ProgressText::Describe(Engine::TypeBuilder<ProgressText>& t) {
    t.Field("addPercentajeText", &ProgressText::addPercentajeText)
        .Field("addPercentajeFinalPosition", &ProgressText::addPercentajeFinalPosition)
        .Field("animationTime", &ProgressText::animationTime)
        .Field("colorStayTime", &ProgressText::colorStayTime)
        .Field("targetScale", &ProgressText::targetScale)
        .Field("addPercentajeEase", &ProgressText::addPercentajeEase)
        .Field("fadingAtAnimationTime", &ProgressText::fadingAtAnimationTime)
        .Field("endingsUnlocked", &ProgressText::endingsUnlocked);
}

void ProgressText::Awake() {
    progression_ = Core::Get<Services::IProgressionService>();
    Engine::Handle<ProgressText> self(this);
    token_ = progression_->AddOnProgressionValueChanged([self](int value) {
        if (ProgressText* me = self.Get()) me->OnValueChanged(value);
    });
    // The baseline for the first gain; without it the first change would be measured from the
    // wrong value.
    previousValue_ = progression_->ProgressionValue();
    if (Engine::TextLabel* label = endingsUnlocked.Get()) {
        originalColor_ = label->color;
        label->SetText(WithNumber(Format, previousValue_));
    }
    if (Engine::TextLabel* gain = addPercentajeText.Get()) {
        addPercentajeTransform_ = gain->Owner().GetComponent<Engine::RectTransform>();
        // The height is remembered because each animation leaves the gain label at its final
        // position.
        if (Engine::RectTransform* rect = addPercentajeTransform_.Get()) initialAddPercentajeY_ = rect->AnchoredPosition().y;
    }
}

void ProgressText::OnDestroy() {
    if (progression_) progression_->RemoveOnProgressionValueChanged(token_);
}

void ProgressText::OnValueChanged(int value) {
    // Animate must run before the new value is stored, since it takes the gain from the
    // difference: going from 40 to 43 shows +3%.
    Animate(value);
    previousValue_ = value;
}

void ProgressText::Animate(int value) {
    // Equal or lower values start no animation, but OnValueChanged still records them as the base
    // for the next gain.
    if (value <= previousValue_) return;
    // A gain that arrives during an earlier animation ends that one first; otherwise two sequences
    // would drive the same labels.
    if (sequence_.IsActive()) sequence_.Kill(true);
    Engine::TextLabel* gain = addPercentajeText.Get();
    Engine::RectTransform* rect = addPercentajeTransform_.Get();
    Engine::TextLabel* total = endingsUnlocked.Get();
    if (total) {
        total->color = Engine::Color::White();
        total->SetText(WithNumber(Format, value));
    }
    if (!gain || !rect) return;
    // The previous run left the gain label scaled, moved and faded out, so its scale, height and
    // colour are all reset before it is shown again.
    rect->GetTransform().SetLocalScale({1, 1, 1});
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, initialAddPercentajeY_});
    gain->color = Engine::Color(1, 0.92f, 0.016f, 1);
    gain->SetText(WithNumber("+{0}%", value - previousValue_));

    sequence_ = Engine::Tweens::NewSequence();
    sequence_.Append(Engine::Tweens::AnchorPositionY(*rect, addPercentajeFinalPosition, animationTime).SetEase(addPercentajeEase));
    sequence_.Join(Engine::Tweens::Scale(rect->GetTransform(), targetScale, animationTime));
    // The fade fills the remainder of the movement and ends with it: with an animation time of 2
    // and a fading point of 0.75, it starts at 1.5 seconds and lasts 0.5.
    sequence_.Insert(fadingAtAnimationTime * animationTime,
                     Engine::Tweens::Fade(*gain, 0, (1 - fadingAtAnimationTime) * animationTime));
    // The total stays white through the movement and for this long after it.
    sequence_.AppendInterval(colorStayTime);
    Engine::Handle<Engine::TextLabel> totalHandle(total);
    // The colour saved in Awake is used, not the label's present one, which is already white at
    // this point. The callback holds a copy of it and a handle to the label, so it does not need
    // this component.
    const Engine::Color back = originalColor_;
    sequence_.AppendCallback([totalHandle, back] {
        if (Engine::TextLabel* label = totalHandle.Get()) label->color = back;
    });
}

}  // namespace Brem
