#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/world.h"

namespace engine {

Object::Object(World& world, std::string name, Object* parent)
    : world_(&world), name_(std::move(name)), parent_(parent) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const {
    for (const Object* object = this; object; object = object->parent_)
        if (!object->active_) return false;
    return true;
}

Object& Object::AddChild(std::string name) {
    children_.push_back(std::unique_ptr<Object>(new Object(*world_, std::move(name), this)));
    return *children_.back();
}

Object* Object::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name && !child->IsDestroyed()) return child.get();
    return nullptr;
}

void Object::SetParent(Object* parent) {
    if (parent == parent_) return;
    for (const Object* above = parent; above; above = above->parent_)
        if (above == this) throw std::logic_error("an object cannot become a child of its own descendant");

    auto& siblings = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);

    parent_ = parent;
    keptAcrossLoads_ = false;
    (parent ? parent->children_ : world_->roots_).push_back(std::move(self));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Rect Object::WorldRect() const {
    // Walk up once, composing each ancestor's offset and scale.
    Vec2 origin{rect.x + localPosition.x, rect.y - localPosition.y};
    float scale = localScale;
    float above = 1.0f;
    for (const Object* parent = parent_; parent; parent = parent->parent_) {
        origin.x = parent->rect.x + parent->localPosition.x + parent->localScale * origin.x;
        origin.y = parent->rect.y - parent->localPosition.y + parent->localScale * origin.y;
        above *= parent->localScale;
    }
    scale *= above;
    return {origin.x, origin.y, scale * rect.w, scale * rect.h};
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    world_->Register(added);
}

bool Object::IsComponentGone(const Component& component) { return component.IsDestroyed(); }

void Object::MarkDestroyed() {
    if (IsGone()) return;
    MarkGone();
    for (auto& component : components_) component->MarkGone();
    for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace engine
