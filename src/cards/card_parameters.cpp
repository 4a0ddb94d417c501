// The parameters of every effect code, as its rules read them. A row names,
// for EffectParam1 onward, what the parameter holds; parameters past the last
// one named stay 0. The kinds come from what the code's routines do with the
// numbers (for both sides, where the computer plays the code too), not from
// how the card text words them.

#include "cards/card_parameters.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace morvask::cards {

namespace {

using enum ParamMeaning;

// One row per code in code order. A rule written with a number of its own
// gives that code a top other than its meaning's: the trap of 939 draws seven
// cards before it ends the turn.
// clang-format off
const CodeParameters kCodes[] = {
  {1, {LifePoints}},
  {2, {LifePoints}},
  {3, {DrawCount}},
  {4, {WhoseCards}},
  {7, {DrawCount, DiscardCount}},
  {9, {MainType, MayBeZero(Strength), MayBeZero(Strength)}},
  {10, {SubType, MayBeZero(Strength), MayBeZero(Strength)}},
  {16, {MonsterCard, MonsterCard}},
  {17, {MonsterCard, MonsterCard, Strength}},
  {18, {None, MonsterCard}},
  {23, {MonsterCard, MonsterCard}},
  {25, {MonsterCard, MonsterCard, MonsterCard}},
  {27, {MonsterCard, Times(Strength, kBothFieldsTop)}},
  {28, {Turns}},
  {29, {Level, MonsterCard}},
  {31, {MonsterCard, Turns}},
  {32, {MonsterCard}},
  {35, {WhoseCards, MayBeZero(LifePoints)}},
  {36, {Unread, Unread, Unread, Unread}},
  {37, {LifePoints, LifePoints}},
  {38, {Times(LifePoints, kHandTop)}},
  {40, {Times(LifePoints, kFieldTop)}},
  {42, {MayBeZero(MagicCard)}},
  {43, {SubType}},
  {45, {MonsterCount}},
  {46, {LifePoints, DrawCount}},
  {47, {MonsterCard, MonsterCard, Times(Strength, 4 * kCopiesTop)}},
  {48, {LifePoints}},
  {50, {Times(LifePoints, kFieldTop)}},
  {52, {LifePoints}},
  {53, {MagicCard}},
  {54, {Strength}},
  {55, {MonsterCard, MonsterCard}},
  {56, {MonsterCard, MonsterCard}},
  {58, {MainType, Times(Strength, kBothFieldsTop)}},
  {59, {SubType, Times(MayBeZero(Strength), kBothFieldsTop), Times(MayBeZero(Strength), kBothFieldsTop)}},
  {60, {Times(Strength, kHandTop)}},
  {63, {SubType, Times(MayBeZero(Strength), kCemeteryTop), Times(MayBeZero(Strength), kCemeteryTop)}},
  {64, {LifePoints}},
  {66, {LifePoints, LifePoints}},
  {67, {LifePoints}},
  {69, {LifePoints}},
  {70, {LifePoints}},
  {71, {LifePoints}},
  {73, {MayBeZero(Strength), MayBeZero(Strength)}},
  {74, {Times(MayBeZero(Strength), kFieldTop), Times(MayBeZero(Strength), kFieldTop)}},
  {75, {DrawCount, CardKindNumber}},
  {76, {MayBeZero(Strength), MayBeZero(Strength)}},
  {77, {LifePoints}},
  {78, {LifePoints}},
  {80, {LifePoints, DrawCount}},
  {83, {MonsterCount}},
  {84, {MayBeZero(Strength), MayBeZero(Strength)}},
  {85, {MonsterCard}},
  {88, {MayBeZero(Strength), MayBeZero(Strength)}},
  {89, {MayBeZero(Strength), MayBeZero(Strength), LifePoints}},
  {90, {LifePoints}},
  {94, {DrawCount}},
  {95, {LifePoints, DiscardCount}},
  {96, {MayBeZero(Strength), MayBeZero(Strength), LifePoints}},
  {98, {Times(MayBeZero(Strength), kCemeteryTop), Times(MayBeZero(Strength), kCemeteryTop)}},
  {100, {DrawCount}},
  {102, {DrawCount}},
  {103, {MonsterCount, LifePoints}},
  {105, {MillCount}},
  {106, {Unread, Unread, Unread, Unread}},
  {107, {SubType, None, EachTurn(Strength)}},
  {109, {Strength}},
  {110, {MainType, SubType, Strength}},
  {112, {MayBeZero(Strength), MayBeZero(Strength)}},
  {113, {MonsterCard, MonsterCard, MonsterCard}},
  {114, {LifePoints}},
  {115, {LifePoints}},
  {117, {MayBeZero(SubType)}},  // the Sub-Type chosen as the field card is played
  {118, {SubType, Strength, SubType}},
  {120, {MonsterCount}},
  {121, {MonsterCard, Strength, Turns}},
  {123, {DrawCount}},
  {124, {MillCount}},
  {127, {LifePoints}},
  {128, {MagicCard, LifePoints}},
  {129, {MonsterCard, Strength}},
  {130, {Strength}},
  {132, {Times(Strength, kDieTop)}},
  {133, {Times(Strength, kDieTop)}},
  {134, {LifePoints}},
  {135, {LifePoints}},
  {136, {LifePoints}},
  {138, {LifePoints}},
  {141, {MonsterCount}},
  {142, {MillCount}},
  {143, {DrawCount}},
  {144, {MainType, MayBeZero(Strength), MayBeZero(Strength)}},
  {145, {MayBeZero(SubType), MayBeZero(SubType), MayBeZero(SubType)}},
  {148, {SubType, Strength, Strength}},
  {149, {LifePoints}},
  {150, {MainType, MainType}},
  {152, {LifePoints, Times(LifePoints, 2 * kCopiesTop)}},
  {153, {Strength}},
  {154, {MayBeZero(MonsterCard), MonsterCount, MonsterCard}},
  {155, {Unread, MonsterCount, MonsterCard}},
  {156, {LifePoints}},
  {158, {MillCount, Level}},
  {162, {LifePoints}},
  {166, {SubType}},
  {167, {LifePoints, LifePoints}},
  {169, {Strength}},
  {170, {LifePoints}},
  {171, {MayBeZero(Strength), MayBeZero(Strength)}},
  {172, {Times(LifePoints, kBothFieldsTop)}},
  {173, {MayBeZero(Strength), MayBeZero(Strength)}},
  {175, {Unread, Unread, Unread, Unread}},
  {177, {LifePoints}},
  {180, {CemeteryCount, ReturnCount}},
  {184, {CemeteryCount, SubType}},
  {186, {Level}},
  {188, {LifePoints}},
  {189, {AttacksPerPhase}},
  {191, {DrawCount}},
  {192, {MonsterCard}},
  {195, {MonsterCard}},
  {197, {Strength}},
  {199, {Strength}},
  {200, {MayBeZero(Strength), MayBeZero(Strength), LifePoints}},
  {201, {Times(Strength, kHandTop)}},
  {202, {SubType}},
  {203, {LifePoints}},
  {204, {SubType, Strength}},
  {205, {DiceCount}},
  {207, {MonsterCard}},
  {209, {MonsterCard}},
  {210, {CardKindNumber, MayBeZero(SubKind)}},
  {212, {LifePoints}},
  {213, {LifePoints}},
  {215, {DrawCount}},
  {216, {LifePoints}},
  {217, {MonsterCard}},
  {218, {MonsterCard}},
  {219, {MonsterCard, MonsterCard}},
  {220, {MayBeZero(Strength), MayBeZero(Strength)}},
  {225, {DrawCount}},
  {226, {LifePoints}},
  {229, {LifePoints}},
  {230, {LifePoints}},
  {231, {SubType, Strength, MainType, Strength}},
  {232, {Times(MayBeZero(Strength), kFieldTop), Times(MayBeZero(Strength), kFieldTop)}},
  {233, {Times(MayBeZero(Strength), kFieldTop), Times(MayBeZero(Strength), kFieldTop)}},
  {234, {LifePoints}},
  {235, {LifePoints, SubKind}},
  {236, {Times(MayBeZero(Strength), kHandTop), Times(MayBeZero(Strength), kHandTop)}},
  {238, {Strength}},
  {240, {LifePoints}},
  {241, {MillCount}},
  {242, {LifePoints}},
  {243, {LifePoints}},
  {244, {DiscardCount}},
  {246, {LifePoints, EachTurn(LifePoints)}},
  {247, {DiscardCount}},
  {248, {MainType, Strength, DiscardCount}},
  {249, {MayBeZero(Strength), MayBeZero(Strength)}},
  {250, {MayBeZero(Strength), MayBeZero(Strength)}},
  {251, {MonsterCount}},
  {252, {ReturnCount}},
  {253, {Unread, Unread, Unread, Unread}},
  {254, {LifePoints}},
  {256, {DiscardCount}},
  {257, {DiscardCount}},
  {258, {SubType, EachTurn(MayBeZero(Strength)), EachTurn(MayBeZero(Strength))}},
  {259, {LifePoints}},
  {260, {Turns}},
  {261, {Unread, Unread, Unread, Unread}},
  {262, {CemeteryCount}},
  {263, {DiscardCount}},
  {264, {SubType}},
  {266, {LifePoints}},
  {268, {Unread, Unread, Unread, Unread}},
  {272, {Unread, Unread, Unread, Unread}},
  {273, {EachTurn(LifePoints), LifePoints}},
  {274, {MonsterCard}},
  {276, {SubType}},
  {277, {Unread, Unread, Unread, Unread}},
  {278, {CardKindNumber}},
  {281, {Strength}},
  {282, {MillCount, LifePoints}},
  {283, {DiscardCount, LifePoints}},
  {285, {Unread, Unread, Unread, Unread}},
  {286, {LifePoints}},
  {289, {LifePoints}},
  {290, {Strength}},
  {291, {SubKind}},
  {292, {MagicCard}},
  {293, {Unread, Unread, Unread, Unread}},
  {294, {Unread, Unread, Unread, Unread}},
  {295, {Unread, Unread, Unread, Unread}},
  {299, {Strength}},
  {300, {LifePoints}},
  {303, {Unread, Unread, Unread, Unread}},
  {304, {LifePoints, LifePoints}},
  {305, {Unread}},
  {306, {Strength, Strength}},
  {307, {MagicCard}},
  {308, {MagicCard}},
  {309, {SubType}},
  {311, {MainType, Strength}},
  {312, {LifePoints}},
  {313, {LifePoints, Position}},
  {314, {MagicCard, MonsterCard}},
  {315, {MonsterCard, MonsterCard}},
  {317, {MonsterCard, SubType}},
  {321, {LifePoints}},
  {328, {PiecePlace, TrapCard}},
  {330, {MayBeZero(Strength), MayBeZero(Strength)}},
  {331, {MonsterCard, MonsterCard, MagicCard}},
  {333, {CardKindNumber}},
  {334, {CemeteryCount, LifePoints}},
  {335, {DrawCount}},
  {336, {LifePoints}},
  {337, {MonsterCard}},
  {338, {CemeteryCount, MainType, Strength}},
  {339, {CemeteryCount, MainType}},
  {340, {CemeteryCount, MainType}},
  {341, {CemeteryCount, MainType, Times(Strength, kCemeteryTop)}},
  {342, {CemeteryCount, MainType, Strength}},
  {345, {Strength}},
  {348, {SubType, Strength}},
  {349, {SubType, Strength}},
  {350, {Strength, Strength}},
  {352, {DiscardCount, Strength}},
  {353, {SubType}},
  {357, {LifePoints}},
  {358, {LifePoints, Strength}},
  {359, {Turns}},
  {360, {Times(Strength, kCemeteryTop)}},
  {362, {SubType, SubType, Strength}},
  {363, {Unread, Unread, Unread, Unread}},
  {365, {Unread, Unread, Unread, Unread}},
  {366, {Strength}},
  {369, {LifePoints}},
  {374, {EachTurn(LifePoints)}},
  {376, {Level, MainType}},
  {377, {EachTurn(Strength)}},
  {378, {Turns}},
  {379, {MonsterCount, LifePoints}},
  {380, {MonsterCard, MonsterCard, Times(Strength, 4 * kCopiesTop)}},
  {382, {Strength}},
  {383, {SubType}},
  {384, {MainType, Strength}},
  {385, {SubType, Strength}},
  {386, {Level, SubType}},
  {387, {Times(Strength, kFieldTop)}},
  {388, {LifePoints}},
  {389, {Strength}},
  {390, {LifePoints}},
  {391, {LifePoints, Strength}},
  {392, {SubType, Level}},
  {393, {SubType}},
  {398, {DiscardCount, MillCount}},
  {399, {MonsterCard}},
  {400, {MonsterCard, SubType}},
  {401, {LifePoints}},
  {403, {Strength}},
  {404, {MillCount}},
  {405, {SubType}},
  {406, {MonsterCard, MonsterCount, SubType}},
  {407, {SubType}},
  {408, {MonsterCard, MonsterCount, SubType}},
  {409, {Unread, Unread, Unread, Unread}},
  {410, {MonsterCount, SubType, Times(Strength, kCemeteryTop)}},
  {411, {MonsterCard, MonsterCard}},
  {412, {MonsterCard, Strength}},
  {413, {MonsterCard, MonsterCard, Strength}},
  {418, {DiscardCount, MagicCard}},
  {419, {DrawCount, MagicCard}},
  {420, {None, MagicCard}},
  {421, {LifePoints, MagicCard}},
  {426, {Strength}},
  {427, {EachTurn(LifePoints)}},
  {429, {SubType, Level}},
  {430, {MonsterCard, MonsterCard, MonsterCard}},
  {431, {MonsterCard, MonsterCard, MonsterCard}},
  {432, {MainType, Strength}},
  {433, {SubKind}},
  {435, {MonsterCard, Strength}},
  {436, {MonsterCard, Strength}},
  {438, {Unread, Unread, Unread, Unread}},
  {439, {Strength}},
  {440, {DrawCount}},
  {441, {Times(LifePoints, kDieTop - 1), LifePoints}},
  {442, {Times(LifePoints, kFieldTop)}},
  {443, {LifePoints, LifePoints, LifePoints}},
  {444, {EachTurn(Strength)}},
  {445, {Times(Strength, kFieldTop)}},
  {447, {Times(Strength, kBothFieldsTop)}},
  {448, {Unread, Unread, Unread, Unread}},
  {449, {CemeteryCount}},
  {451, {Times(Strength, kCemeteryTop), SubType}},
  {454, {LifePoints}},
  {455, {SubType}},
  {457, {HandSize}},
  {458, {Unread, Unread, Unread, Unread}},
  {459, {MonsterCount, Level, SubType}},
  {460, {Unread, Unread, Unread, Unread}},
  {461, {HandSize, Strength}},
  {462, {Strength}},
  {463, {SubType, Times(Strength, kFieldTop)}},
  {464, {LifePoints, MonsterCard}},
  {465, {MonsterCard, Times(Strength, 2 * kCopiesTop)}},
  {466, {None, SubType, Strength}},
  {467, {Counters, Counters}},
  {468, {Strength}},
  {470, {Unread, Unread, Unread, Unread}},
  {471, {Unread, Unread, Unread, Unread}},
  {474, {MagicCard}},
  {475, {MonsterCard, MonsterCard}},
  {476, {MonsterCard, MonsterCard}},
  {477, {Level, EachTurn(Strength)}},
  {478, {DrawCount}},
  {479, {MonsterCard, LifePoints}},
  {480, {LifePoints, MagicCard}},
  {481, {Unread, Unread, Unread, Unread}},
  {482, {Unread, Unread, Unread, Unread}},
  {483, {LifePoints, Times(LifePoints, 2 * kBothFieldsTop)}},
  {484, {Unread, Unread, Unread, Unread}},
  {486, {HandSize}},
  {494, {Strength}},
  {495, {MonsterCard}},
  {496, {MonsterCard}},
  {498, {Level, MonsterCard}},
  {499, {MagicCard, Strength}},
  {500, {MonsterCard}},
  {501, {MagicCard, EachTurn(Strength)}},
  {502, {Times(Strength, kBothFieldsTop), SubType}},
  {503, {MagicCard}},
  {504, {LifePoints}},
  {505, {MonsterCard, Strength}},
  {506, {Counters, Counters, MonsterCard}},
  {507, {Counters, Counters, Times(Strength, kFieldTop)}},
  {511, {DiscardCount}},
  {512, {MagicCard}},
  {513, {MagicCard, Counters}},
  {515, {MainType}},
  {516, {MainType, Sacrifices}},
  {517, {SubType}},
  {521, {SubType}},
  {523, {MagicCard}},
  {525, {SubType, Strength}},
  {526, {MonsterCard}},
  {527, {Strength}},
  {528, {MagicCard}},
  {529, {Strength}},
  {530, {MagicCard}},
  {532, {LifePoints, MonsterCard}},
  {534, {LifePoints}},
  {535, {ReturnCount}},
  {536, {DiscardCount}},
  {538, {DiscardCount}},
  {539, {MagicCard}},
  {541, {MagicCard}},
  {542, {DiscardCount}},
  {543, {SubType}},
  {544, {SubType}},
  {545, {MonsterCard, MonsterCard, Strength, LifePoints}},
  {546, {LifePoints}},
  {547, {MonsterCount, SubType}},
  {549, {MonsterCard}},
  {551, {CardKindNumber}},
  {554, {MonsterCard, DiscardCount}},
  {555, {MonsterCard, Strength, Unread}},
  {556, {MonsterCard}},
  {557, {MonsterCard, MonsterCard}},
  {559, {MagicCard, MonsterCount, MonsterCard}},
  {560, {Level}},
  {561, {LifePoints, LifePoints}},
  {562, {Level}},
  {564, {MonsterCard, MonsterCard, MonsterCard}},
  {567, {MonsterCount}},
  {568, {Times(Strength, kFieldTop), Counters}},
  {569, {Counters}},
  {570, {DiscardCount}},
  {571, {Unread, MillCount}},
  {572, {MonsterCard, Strength}},
  {573, {Strength}},
  {576, {MagicCard}},
  {577, {MagicCard}},
  {578, {MagicCard}},
  {579, {MagicCard, Strength}},
  {580, {MagicCard}},
  {581, {MagicCard}},
  {583, {Times(Strength, kFieldTop)}},
  {585, {Strength}},
  {586, {Strength}},
  {587, {Strength}},
  {588, {Strength}},
  {589, {Strength}},
  {590, {Strength}},
  {593, {DiscardCount, LevelSteps}},
  {597, {LifePoints, DieFace}},
  {598, {LifePoints, DieFace}},
  {599, {LifePoints, DieFace, DieFace, DieFace}},
  {600, {LifePoints, DieFace, MonsterCard}},
  {601, {LifePoints, DieFace, DieFace, Strength}},
  {602, {LifePoints, DieFace, DieFace}},
  {603, {LifePoints, DieFace, DieFace, DieFace}},
  {606, {LifePoints}},
  {607, {MonsterCard}},
  {608, {SubType, Strength}},
  {609, {LifePoints, Turns}},
  {618, {HandSize}},
  {620, {CemeteryCount, MainType}},
  {621, {Times(Strength, kCemeteryTop)}},
  {623, {EachTurn(LifePoints)}},
  {624, {LifePoints, LifePoints}},
  {625, {Strength, LifePoints}},
  {626, {MonsterCard, MonsterCard, MonsterCard}},
  {640, {CemeteryCount, LifePoints}},
  {644, {CardKindNumber, Times(LifePoints, kFieldTop)}},
  {645, {Times(Strength, kDieTop)}},
  {654, {LifePoints}},
  {657, {LifePoints}},
  {658, {MonsterCard}},
  {660, {DrawCount}},
  {661, {HandSize, LifePoints}},
  {662, {DrawCount, DrawCount}},
  {663, {LifePoints}},
  {664, {MonsterCard}},
  {665, {AnyCard}},
  {666, {MonsterCount, MonsterCard}},
  {667, {MonsterCard}},
  {668, {SubType}},
  {669, {SubType, Level}},
  {672, {LifePoints, DrawCount}},
  {673, {MonsterCard}},
  {674, {DiscardCount}},
  {675, {LifePoints, LifePoints}},
  {680, {LifePoints}},
  {682, {LifePoints, MonsterCount, MonsterCard}},
  {683, {EachTurn(LifePoints)}},
  {684, {Strength}},
  {685, {MainType, MainType}},
  {686, {LifePoints, LifePoints, LifePoints}},
  {687, {LifePoints, MonsterCount, MonsterCard, MonsterCard}},
  {690, {LifePoints, DrawCount}},
  {691, {DiscardCount, DrawCount}},
  {692, {Strength, DrawCount}},
  {694, {LifePoints}},
  {695, {Times(LifePoints, kLevelTop)}},
  {696, {LifePoints}},
  {697, {Level, SubType}},
  {698, {LevelSteps, LifePoints}},
  {699, {LifePoints, Strength}},
  {700, {LifePoints, DrawCount}},
  {702, {CemeteryCount}},
  {703, {LifePoints}},
  {705, {EachTurn(Strength)}},
  {707, {Unread, SubType}},
  {708, {None, AttacksPerPhase}},
  {709, {MonsterCard, MonsterCard, Times(Strength, 4 * kCopiesTop)}},
  {710, {HandSize}},
  {713, {CemeteryCount, SubType, DiscardCount, LifePoints}},
  {714, {CemeteryCount, SubType, LifePoints}},
  {715, {CemeteryCount, SubType, Times(LifePoints, kHandTop), LifePoints}},
  {716, {CemeteryCount, SubType, DiscardCount, Strength}},
  {717, {MonsterCard}},
  {718, {MonsterCard, DiscardCount}},
  {719, {MonsterCard, Strength}},
  {720, {MonsterCard, Strength}},
  {723, {Strength}},
  {724, {EachTurn(Strength)}},
  {725, {Strength}},
  {726, {DiscardCount}},
  {728, {MonsterCard, MonsterCard, MonsterCard, Strength}},
  {729, {Unread, Unread, Unread, Unread}},
  {730, {MonsterCard, MonsterCard}},
  {731, {MagicCard}},
  {732, {MonsterCount, MonsterCard}},
  {734, {SubType, MonsterCard}},
  {735, {MagicCard, Strength}},
  {736, {LifePoints, Unread}},
  {737, {MonsterCard}},
  {741, {SubType, SubType}},
  {743, {DrawCount}},
  {745, {EachTurn(LifePoints)}},
  {746, {DrawCount}},
  {747, {SubType, SubType, SubType}},
  {752, {MagicCard}},
  {753, {MagicCard}},
  {757, {SubKind, SubKind}},
  {768, {MillCount}},
  {770, {MagicCard}},
  {773, {MagicCard}},
  {774, {HandSize, DrawCount}},
  {775, {LifePoints, MonsterCard}},
  {776, {MagicCard}},
  {777, {Unread, Unread, Unread, Unread}},
  {778, {Times(LifePoints, kLevelTop)}},
  {783, {MonsterCount, MainType}},
  {784, {SubType, Times(Strength, kFieldTop)}},
  {785, {LifePoints}},
  {786, {MagicCard, MonsterCard, MainType}},
  {790, {MonsterCard}},
  {792, {SubType}},
  {794, {LifePoints}},
  {801, {MagicCard, MonsterCard, DiscardCount}},
  {802, {TrapCard, Unread, Unread, Unread}},
  {803, {Strength}},
  {812, {MonsterCount, DrawCount, LifePoints}},
  {815, {MonsterCard}},
  {817, {PiecePlace, TrapCard}},
  {818, {Strength, Strength}},
  {820, {MagicCard, MagicCard, MonsterCard}},
  {835, {None, None, None, MonsterCard}},
  {836, {None, None, None, MonsterCard}},
  {837, {MonsterCard}},
  {838, {DrawCount, None, None, MonsterCard}},
  {839, {DrawCount, DrawCount, MonsterCard}},
  {840, {None, None, None, MonsterCard}},
  {841, {None, None, None, MonsterCard}},
  {842, {None, None, None, MonsterCard}},
  {843, {None, None, None, MonsterCard}},
  {844, {MonsterCard}},
  {846, {MonsterCard}},
  {849, {MagicTrapCount}},
  {851, {SubType, Strength}},
  {852, {ZoneCount}},
  {853, {ReturnCount}},
  {856, {MonsterCard}},
  {858, {Level, SubKind, Strength}},
  {861, {Times(LifePoints, kCemeteryTop)}},
  {864, {MonsterCard, MonsterCard, LifePoints, Strength}},
  {865, {TrapCard, LifePoints}},
  {866, {TrapCard, LifePoints}},
  {871, {MonsterCard, Times(Strength, kCemeteryTop), SubType}},
  {872, {SubType, Level, MonsterCount}},
  {874, {MonsterCard, MonsterCard}},
  {875, {DrawCount}},
  {880, {DiscardCount}},
  {881, {MonsterCard}},
  {884, {ReturnCount, MainType, Strength}},
  {886, {Times(Strength, kBothFieldsTop), SubType}},
  {889, {MainType, Strength}},
  {892, {Strength}},
  {893, {DiscardCount, Times(LifePoints, kLevelTop)}},
  {899, {MonsterCard}},
  {902, {Level}},
  {903, {DiscardCount, CardKindNumber}},
  {904, {Level, EachTurn(LifePoints)}},
  {913, {Times(LifePoints, 2 * kBothFieldsTop)}},
  {915, {MagicTrapCount}},
  {916, {DrawCount}},
  {917, {LevelSteps}},
  {918, {ReturnCount}},
  {919, {Level, Level}},
  {921, {Times(Strength, kCemeteryTop), SubType}},
  {922, {Strength}},
  {923, {HandSize}},
  {925, {CemeteryCount}},
  {927, {Strength}},
  {928, {DiscardCount, LifePoints}},
  {929, {MonsterCard}},
  {930, {MonsterCard}},
  {931, {MonsterCard}},
  {932, {MonsterCard}},
  {933, {MonsterCard}},
  {934, {DiscardCount, CardKindNumber}},
  {935, {Strength, Strength}},
  {936, {LifePoints, DrawCount}},
  {937, {LifePoints, LifePoints}},
  {938, {DrawCount}},
  {939, {ParamRule{DrawCount, 7}}},
  {944, {MonsterCard}},
  {947, {Strength}},
  {9999, {Unread, Unread, Unread, Unread}},
};
// clang-format on

const char* const kMeaningNames[] = {
    "None",         "Unread",          "LifePoints", "Strength",   "DrawCount",   "HandSize",     "DiscardCount",
    "MillCount",    "ReturnCount",     "MonsterCount", "MagicTrapCount", "CemeteryCount", "ZoneCount", "Sacrifices",
    "AttacksPerPhase", "Turns",        "Counters",   "DieFace",    "DiceCount",   "Level",        "LevelSteps",
    "MainType",     "SubType",         "SubKind",    "CardKindNumber",   "WhoseCards",  "Position",     "PiecePlace",
    "MonsterCard",  "MagicCard",       "TrapCard",   "AnyCard"};
// MeaningName uses a meaning's numeric value as the index into this list, so there has to be one
// name per meaning, in the order of the enumeration. The check compares only the count: a missing
// name stops the build, while two swapped names would pass and mislabel the messages. It measures
// up to AnyCard, so AnyCard has to stay the last meaning.
static_assert(std::size(kMeaningNames) == static_cast<size_t>(ParamMeaning::AnyCard) + 1);

// The index counts from 0 while the fields count from 1, so index 0 reads EffectParam1 and index 3
// reads EffectParam4. Any other index gives 0, the same value as an unused parameter.
int16_t ParamOf(const CardRecord& c, int index) {
  switch (index) {
    case 0: return c.EffectParam1;
    case 1: return c.EffectParam2;
    case 2: return c.EffectParam3;
    case 3: return c.EffectParam4;
  }
  return 0;
}

// Gives the Kind a named card must have, or 0 when the meaning asks for no particular kind.
// AnyCard also ends in the 0 case although it does hold a card number, so ParameterFaults has to
// test for it separately. The kind constants must stay different from 0 for this answer to be
// clear.
int16_t KindNamed(ParamMeaning meaning) {
  switch (meaning) {
    case MonsterCard: return KindMonster;
    case MagicCard: return KindMagic;
    case TrapCard: return KindTrap;
    default: return 0;
  }
}

// A parameter some rule reads and does not take 0 for. A sweep's 0 takes both
// sides' cards and a position's 0 is face-up attack: values like any other.
bool IsNeeded(ParamRule rule) {
  // A parameter that holds nothing, or that no rule reads, has nothing to miss when it is 0. For
  // the remaining meanings the row decides: code 1 needs its LifePoints, so 0 is a fault there,
  // while code 42 wraps MagicCard in MayBeZero and accepts 0.
  switch (rule.meaning) {
    case None:
    case Unread:
    case WhoseCards:
    case Position: return false;
    default: return !rule.mayBeZero;
  }
}

// What a multiplied or repeating amount does at most, against what one event
// or one turn of a card may do; "" while it keeps within it.
std::string PastItsTotal(ParamRule rule, int16_t value) {
  // Only life points and strength have ceilings on their total, and the two have different ones.
  // This flag also picks the right pair of limits below.
  const bool life = rule.meaning == LifePoints;
  // A count of 0 in times means that the rule does not multiply its amount. A plain amount,
  // neither multiplied nor repeated, is already held by BoundsOf and needs no second limit, so it
  // leaves here with the empty text that means no fault.
  if ((!life && rule.meaning != Strength) || (rule.times == 0 && !rule.eachTurn)) return "";
  // Strength can be negative, so the size of the amount is what counts: -500 with times 3 gives a
  // total of 1500. The value is widened to int first, so that neither abs nor the product is
  // worked out in 16 bits. An each-turn amount without a multiplier has times 0, and the max makes
  // it count once instead of vanishing.
  const int total = std::abs(int{value}) * std::max(1, int{rule.times});
  // The each-turn limit takes precedence: a rule that both multiplies and repeats is measured by
  // its multiplied amount against what one turn may do, not against the limit for one event.
  const int most = rule.eachTurn ? (life ? kEachTurnLifePoints : kEachTurnStrength)
                                 : (life ? kOneEventLifePoints : kOneEventStrength);
  // The limit itself is allowed; only a larger total is reported.
  if (total <= most) return "";
  // The text continues the line that ParameterFaults has begun with the meaning's name, which is
  // why its parts start with a space or a comma. With times 3 and no repetition it reads "times 3,
  // at most", then the limit, then "in one event".
  std::string how;
  if (rule.times != 0) how += " times " + std::to_string(rule.times);
  if (rule.eachTurn) how += " each turn";
  return how + ", at most " + std::to_string(most) + (rule.eachTurn ? " a turn" : " in one event");
}

}  // namespace

// The span looks straight into the constant table and copies nothing. It stays valid for the whole
// run and lists the rows in ascending code order.
std::span<const CodeParameters> ParametersOfCodes() { return kCodes; }

// Finds the row of a code, or gives a null pointer when the code has none; callers have to handle
// that, as ParameterFaults does. The pointer leads into the constant table, so it stays valid and
// must not be freed.
const CodeParameters* ParametersOfCode(int16_t code) {
  const auto* end = std::end(kCodes);
  // The binary search works only while the rows stand in ascending code order. A row inserted out
  // of order could hide itself or its neighbours without any error.
  const auto* row = std::lower_bound(std::begin(kCodes), end, code,
                                     [](const CodeParameters& r, int16_t c) { return r.code < c; });
  // The search stops at the first row whose code is not smaller, which need not be the code asked
  // for. Code 5 has no row and lands on the row of code 7, so the codes are compared before the
  // row is returned. A code above 9999 lands on the end, which must not be read, hence the test
  // for the end first.
  return row != end && row->code == code ? row : nullptr;
}

// Gives the least and the most value a parameter may have and, for amounts, the smallest size it
// may have in either direction. The ranges describe values other than 0: most of them start at 1
// even for parameters that may be 0, because ParameterFaults settles 0 before it asks for bounds.
ParamBounds BoundsOf(ParamRule rule) {
  // A meaning that matches no case keeps the range 0 to 0, which accepts no value other than 0.
  ParamBounds b{0, 0};
  switch (rule.meaning) {
    // With this range, any number in a parameter the code does not use is reported, so a value
    // typed one place too far to the right shows up.
    case None: b = {0, 0}; break;
    // Rows keep some numbers no rule reads; they stay inside the range the
    // rows were filled from.
    case Unread: b = {0, 3000}; break;
    // A duel starts at 8000 life points. Amounts go in steps of 50 or 100;
    // one of a few points is a count written where an amount belongs.
    case LifePoints: b = {1, 8000, 50}; break;
    // Strength may be raised or lowered, so the range runs both ways and the smallest size applies
    // on both sides of 0: 50 and -50 are accepted, 30 and -30 are not. The 50 is a threshold and
    // not a step, so multiples are not checked.
    case Strength: b = {-5000, 5000, 50}; break;
    // Counts of cards are a few, as the cards of the game give them: a hand
    // holds six at the end of a turn, a field five monsters.
    case DrawCount: b = {1, 3}; break;
    case HandSize: b = {1, 6}; break;
    case DiscardCount: b = {1, 3}; break;
    case MillCount: b = {1, 3}; break;
    case ReturnCount: b = {1, 3}; break;
    case MonsterCount: b = {1, 5}; break;
    case MagicTrapCount: b = {1, 5}; break;
    case CemeteryCount: b = {1, 15}; break;
    case ZoneCount: b = {1, 4}; break;
    case Sacrifices: b = {1, 3}; break;
    // The least is 2 here, unlike the counts around it, so a parameter of 1 is reported as out of
    // range.
    case AttacksPerPhase: b = {2, 3}; break;
    case Turns: b = {1, 5}; break;
    case Counters: b = {1, 5}; break;
    // The bounds are the faces of an ordinary six-sided die. Codes 597 to 603 name one to three
    // such faces after their life points.
    case DieFace: b = {1, 6}; break;
    case DiceCount: b = {1, 3}; break;
    case Level: b = {1, 12}; break;
    case LevelSteps: b = {1, 3}; break;
    case MainType: b = {1, 7}; break;
    case SubType: b = {1, 20}; break;
    case SubKind: b = {1, 12}; break;
    case CardKindNumber: b = {1, 3}; break;
    // The value 0 is valid too, but it is accepted before the bounds are used, so only the two
    // other choices are listed.
    case WhoseCards: b = {1, 2}; break;
    // As with WhoseCards, 0 is a real choice that is dealt with earlier. That leaves 1 as the only
    // other value, and so a range of a single number.
    case Position: b = {1, 1}; break;
    case PiecePlace: b = {1, 4}; break;
    // The four card meanings share one range, since a card number says nothing about the card's
    // kind; ParameterFaults looks that up afterwards. The top is also what keeps the number usable
    // as an index into the card table.
    case MonsterCard:
    case MagicCard:
    case TrapCard:
    case AnyCard: b = {1, CardCount}; break;
  }
  // A row's own top replaces only the upper end, while the least value and the smallest size stay
  // those of the meaning. For code 939 the DrawCount range 1 to 3 becomes 1 to 7. A top of 0 means
  // the row sets none. For a card meaning, a row's own top must not go above CardCount, because
  // the number is used as an index later.
  if (rule.most != 0) b.most = rule.most;
  return b;
}

// The index is not checked, so the meaning has to be one of the enumeration's values. The result
// is a string literal, which the caller does not own.
const char* MeaningName(ParamMeaning meaning) { return kMeaningNames[static_cast<size_t>(meaning)]; }

// Checks the four parameters of one card against the row of its effect code and returns one
// readable line per fault. The tests run from general to specific and each parameter stops at its
// first fault, so a card gives four lines at most. The whole table has to be built before the
// call, because a parameter may name any other card. Nothing in the table is changed.
std::vector<std::string> ParameterFaults(const CardTable& table, int16_t card) {
  std::vector<std::string> faults;
  // A number outside the table gives an empty list, the same answer as a card without faults, so a
  // caller that needs to tell them apart has to check the number itself.
  if (card < 1 || card > CardCount) return faults;
  const CardRecord& c = table[static_cast<size_t>(card)];
  // A code without a row gives a null pointer here, which is not reported as a fault in its own
  // right.
  const CodeParameters* row = ParametersOfCode(c.EffectCode);
  for (int i = 0; i < 4; ++i) {
    const int16_t value = ParamOf(c, i);
    // Without a row, each parameter falls back to the default rule, which is also what a row's
    // unnamed parameters have, so only 0 is accepted. If card 12 had code 5 and an EffectParam1 of
    // 3, the line would read "card 12 EffectParam1 3: None, 0 to 0". A freshly reset record
    // passes, since its parameters are all 0.
    const ParamRule rule = row != nullptr ? row->params[static_cast<size_t>(i)] : ParamRule{};
    // The common start of every message is put together before the tests, and each test only adds
    // its reason. The loop counts from 0, so 1 is added to match the field names.
    const std::string where = "card " + std::to_string(card) + " EffectParam" + std::to_string(i + 1) + " " +
                              std::to_string(value) + ": " + MeaningName(rule.meaning);
    // Zero has to be settled before the bounds are read, since most ranges start at 1 and would
    // refuse a 0 that the row allows. For code 9 a 0 in EffectParam1 is reported as needed, while
    // a 0 in EffectParam2 or EffectParam3 is accepted. It also means that record 0 is not looked
    // up as a named card.
    if (value == 0) {
      if (IsNeeded(rule)) faults.push_back(where + ", needed");
      continue;
    }
    const ParamBounds b = BoundsOf(rule);
    // Both ends are allowed values. Code 3 holds a DrawCount, so a parameter of 4 is reported with
    // "1 to 3". Leaving the round here matters for card numbers as well: a negative number or one
    // above CardCount must not reach the table lookup further down.
    if (value < b.least || value > b.most) {
      faults.push_back(where + ", " + std::to_string(b.least) + " to " + std::to_string(b.most));
      continue;
    }
    // Catches amounts that lie within the range but are too small to be meant as amounts: 20 life
    // points fit 1 to 8000 and still fail against 50. Where the smallest size is 0, no value can
    // satisfy both halves, so the test has no effect on that meaning.
    if (value > -b.smallest && value < b.smallest) {
      faults.push_back(where + ", at least " + std::to_string(b.smallest) + " either way");
      continue;
    }
    // An amount can be fine by itself and still be too much once it is multiplied or repeated, so
    // this test comes after the plain range. An empty text means that the total is within its
    // limit or that the rule has no total to check.
    if (const std::string past = PastItsTotal(rule, value); !past.empty()) {
      faults.push_back(where + past);
      continue;
    }
    const int16_t kind = KindNamed(rule.meaning);
    // KindNamed gives 0 both for AnyCard and for plain numbers, so AnyCard is added by hand.
    // CardKindNumber is not a card number, in spite of its name: it holds a kind from 1 to 3 and
    // leaves at the next line.
    const bool isCardNumber = kind != 0 || rule.meaning == AnyCard;
    if (!isCardNumber) continue;
    // The subscript is unchecked and relies on the range test above, which has already limited the
    // value to 1 to CardCount.
    const CardRecord& named = table[static_cast<size_t>(value)];
    // The name is tested before the kind because a record that was reset and never filled has the
    // kind of a monster. If the kind were tested first, a MonsterCard parameter that points at
    // such an empty record would pass. For AnyCard the name is the only test, as its kind is 0.
    // For code 16, a parameter that names a magic card gets the message with that card's own kind.
    if (named.Name.empty())
      faults.push_back(where + ", names no card");
    else if (kind != 0 && named.Kind != kind)
      faults.push_back(where + ", names a card of kind " + std::to_string(named.Kind));
  }
  // The lines stand in parameter order, and an empty list means that all four parameters passed.
  return faults;
}

}  // namespace morvask::cards
