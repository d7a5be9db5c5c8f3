// Figures: creatures, vehicles and weapons whose named parts move. All parts are drawn in the one space.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "forge/kit/model.h"

namespace rubble::forge {

class Figure {
public:
    struct Part {
        std::string name;
        std::string parent;
        Vec3 pivot;
        Model model;
    };

    /// A new part that turns about `pivot`, which may lie on half cells. Its parent must be there already. A part
    /// left empty marks a place, such as a muzzle or a seat.
    Model& Add(std::string name, Vec3 pivot, std::string parent = {});
    /// Makes `name` the mirror image of the part `source`, adding it under the same parent if it is new.
    Model& Mirror(std::string_view source, std::string name);
    /// Throws if there is no such part.
    Model& operator[](std::string_view name) { return parts_[IndexOf(name)].model; }
    Figure& Recolor(Paint from, Paint to);

    const std::deque<Part>& parts() const { return parts_; }
    int IndexOf(std::string_view name) const;
    /// All parts as one model.
    Model Merged() const;

private:
    std::deque<Part> parts_;
};

/// A body on two legs. Sizes are in cells; even widths and depths keep it centred.
struct Biped {
    IVec3 legSize{4, 9, 4};
    IVec3 torsoSize{10, 11, 6};
    IVec3 armSize{3, 11, 4};
    IVec3 headSize{12, 11, 10};
    /// Between the legs.
    int stance = 2;
    /// The radius of the head's and the torso's edges.
    float rounding = 2;
    Paint skin = kFairSkin;
    Paint shirt = kBlue;
    Paint trousers = kNavy;
    Paint shoes = kDarkWood;

    // Where the parts lie, for drawing on them. The limbs are the right ones.
    Region leg() const;
    Region torso() const;
    Region arm() const;
    Region head() const;

    /// Torso, with Head, ArmL and ArmR below it; LegL and LegR. Pivots are at the joints and the feet on the origin.
    Figure Build() const;
};

/// A body on four legs.
struct Quadruped {
    IVec3 legSize{4, 7, 4};
    IVec3 torsoSize{12, 10, 20};
    IVec3 headSize{10, 10, 8};
    IVec3 tailSize{2, 2, 6};
    /// How far the head's underside lies above the middle of the torso. A neck fills any gap.
    int headLift = 0;
    float rounding = 2;
    Paint coat = kWood;
    Paint feet = kDarkWood;

    // Where the parts lie, for drawing on them. The legs are the right ones.
    Region frontLeg() const;
    Region backLeg() const;
    Region torso() const;
    Region head() const;
    Region tail() const;

    /// Torso, with Head and Tail below it; LegFL, LegFR, LegBL and LegBR.
    Figure Build() const;
};

}  // namespace rubble::forge
