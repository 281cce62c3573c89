#pragma once

namespace Art {

enum class Gender { Male, Female };

}  // namespace Art
