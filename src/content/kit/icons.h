// The interface's icons, drawn in code.
#pragma once

#include "engine/render/texture.h"

namespace rubble::content {

// clang-format off
enum class Icon {
    None,
    // Signs
    ArrowLeft, ArrowRight, ArrowUp, ArrowDown, ChevronLeft, ChevronRight, ChevronUp, ChevronDown,
    Play, Pause, FastForward, Close, Check, Plus, Minus, Info, Question, Warning, Menu, Restart, Rotate, Swap, Undo,
    // Menus and files
    Gear, Home, Save, Folder, Trash, Import, Export, Download, Pencil, Link, Lock, Video, Picture, SoundOn, SoundOff,
    Palette, Clock, List,
    // Playing
    Jump, Crosshair, Bullet, Pistol, Reload, Grab, Point, Throw, Eye, Camera, Box, Hammer, Magnet, Wand, Bomb, Bolt,
    Person, People, Monster, Door, Portal, Flag, Skull, Swords, Shield, Building, Tree,
    // Vehicles
    Car, SteeringWheel, Pedal, Brake, Flame, Rocket, Helicopter, Boat, Balloon,
    // In colours of their own
    Heart, Coin, Crystal, Star, Trophy,
    // Without an outline, to be tinted and turned
    Spinner, Rays, Glow,
    Count,
};
// clang-format on

/// A square picture: white with an outline in the theme's ink, so that it reads on any ground and takes a tint.
/// Null for `Icon::None`.
Sprite IconSprite(Icon icon);

}  // namespace rubble::content
