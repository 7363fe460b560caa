/*
 * Maintains the scene tree, in which each object owns its children and components, while the
 * pointer to the parent does not own. Paths, rectangles, scales and activity in the hierarchy are
 * worked out by walking up the parents at each call, so a moved subtree needs no update.
 * Destroying only marks a subtree here; lookups by name or type then pass over what is marked
 * while its memory is still there.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/errors.h"
#include "engine/world.h"

namespace engine {

Object::Object(World& world, std::string name, Object* parent)
    : world_(&world), name_(std::move(name)), activatedAt_(world.Time()), parent_(parent) {}

Object::~Object() = default;

void Object::ThrowMissingComponent(const std::type_info& type, bool orBelow) const {
    throw MissingReference(Path() + " has no " + ClassName(type) + (orBelow ? ", nor has any object below it" : ""));
}

bool Object::ActiveInHierarchy() const {
    for (const Object* object = this; object; object = object->parent_)
        if (!object->active_) return false;
    return true;
}

Object& Object::AddChild(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    children_.push_back(std::unique_ptr<Object>(new Object(*world_, std::move(name), this)));
    // Inherited so that Attach keeps components below a template out of the world as well.
    children_.back()->template_ = template_;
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
    // Ownership is taken out first; erasing the entry while it still held the pointer would delete
    // this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);

    parent_ = parent;
    // Cleared by a real move only: a call with the present parent returned at the top.
    keptAcrossLoads_ = false;
    (parent ? parent->children_ : world_->roots_).push_back(std::move(self));
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Rect Object::WorldRect() const {
    const Rect parentRect = parent_ ? parent_->WorldRect() : kCanvas;
    const float scale = parent_ ? parent_->WorldScale() : 1.0f;
    // With a parent at x 100, width 200 and scale 2, an anchor of 0.5, rect.x 10 and
    // localPosition.x 5 give 100 + 100 + 2 * 15 = 230. The object's own localScale affects its
    // size, not its corner.
    const float x = parentRect.x + anchor.x * parentRect.w + scale * (rect.x + localPosition.x);
    // Subtracted because localPosition counts upwards and the canvas downwards.
    const float y = parentRect.y + anchor.y * parentRect.h + scale * (rect.y - localPosition.y);
    const float own = scale * localScale;
    return {x, y, own * rect.w, own * rect.h};
}

float Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale : localScale; }

void Object::SetActive(bool active) {
    // Activating an object that is already active keeps its earlier time.
    if (active && !active_) activatedAt_ = world_->Time();
    active_ = active;
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // Registered last, when the component has its owner and its place in the list.
    if (!template_) world_->Register(added);
}

bool Object::IsComponentGone(const Component& component) { return component.IsDestroyed(); }

void Object::MarkDestroyed() {
    if (IsGone()) return;
    MarkGone();
    for (auto& component : components_) component->MarkGone();
    for (auto& child : children_) child->MarkDestroyed();
}

}  // namespace engine
