#pragma once

namespace Art {

/// The theme's icons. All are square and in full colour, so they need no tint.
enum class Icon {
    // Money and prizes
    Cash,
    CashPile,
    Coin,
    MoneyBag,
    PriceTag,
    Ticket,
    Video,
    Key,
    KeyEmpty,
    ChestClosed,
    ChestOpen,
    Gift,
    Gem,
    // Honours
    Star,
    StarEmpty,
    Trophy,
    MedalGold,
    MedalSilver,
    MedalBronze,
    Crown,
    Podium,
    Flame,
    Bolt,
    Heart,
    // Signs
    Tick,
    Cross,
    Close,
    Plus,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    GuideArrow,
    Upgrade,
    Play,
    Skip,
    Refresh,
    Question,
    Alert,
    // Settings and state
    Gear,
    Sound,
    SoundOff,
    Music,
    MusicOff,
    Vibration,
    VibrationOff,
    Shield,
    NoConnection,
    Lock,
    Unlocked,
    Clock,
    Missions,
    // People
    Male,
    Female,
    Glove,
    Hand,
    // Motoring and building
    Car,
    Garage,
    SteeringWheel,
    Rim,
    Spoiler,
    Window,
    Paint,
    Wrench,
    Gauge,
    ChequeredFlag,
    Pin,
    Hammer,
    Bricks,
};

inline constexpr int kIconCount = static_cast<int>(Icon::Bricks) + 1;

}  // namespace Art
