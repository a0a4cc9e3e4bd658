import { describe, expect, it } from "vitest";
import { forgetWorldLayouts, layoutWorld, memoLayoutWorld, type LayoutInput } from "./worldLayout";
import { WORLD_SHAPES, dragSeries, generatedWorld } from "./testing/generatedWorlds";
import { layoutDigest } from "./testing/layoutDigest";

// Fingerprints of the layouts the plain, uncached working gave for each
// generated world and each step of a session of drags over it (see
// testing/generatedWorlds.ts): [world, step, fingerprint, misfit routes, waiting].
const RECORDED: [string, number, string, string, string][] = [
  ["one ring of twelve with chords", 0, "12:71bdc830ec6c8c0a", "r0 r7 r10 r17 r19 r24", ""],
  ["one ring of twelve with chords", 1, "12:1de8700b54bd1e25", "r0 r6 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  ["one ring of twelve with chords", 2, "12:dc1c05d5f76f9665", "r0 r6 r7 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  ["one ring of twelve with chords", 3, "12:851a57cacf7d2db6", "r0 r6 r7 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  ["one ring of twelve with chords", 4, "12:590dab7bf6412455", "r0 r6 r7 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  ["one ring of twelve with chords", 5, "12:ed90fbfa22a32152", "r0 r6 r7 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  ["one ring of twelve with chords", 6, "12:4fadef655975311f", "r0 r6 r7 r13 r15 r16 r17 r19 r20 r22 r23 r24", ""],
  [
    "one ring of twelve with chords",
    7,
    "12:27587f85a1d21f53",
    "r0 r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r14 r15 r16 r17 r19 r20 r21 r22 r23 r24",
    "",
  ],
  [
    "forty places in three groups, some timed, two loose",
    0,
    "40:8a1cf4d930596e49",
    "r0 r4 r7 r10 r14 r19 r29 r32 r34 r40 r61 r64 r69 r73",
    "Place 040, Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    1,
    "40:b951499e77520b48",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r29 r32 r34 r40 r61 r64 r69 r72 r73",
    "Place 040, Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    2,
    "40:e9e8402b524cbcd5",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r28 r32 r33 r34 r35 r42 r46 r61 r64 r69 r72 r73",
    "Place 040, Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    3,
    "40:bb8cba4370b8cc4b",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r28 r32 r33 r34 r35 r42 r46 r61 r64 r69 r72 r73",
    "Place 040, Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    4,
    "41:8b4c3d2895bb4590",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r28 r32 r33 r34 r35 r42 r46 r61 r64 r69 r72 r73",
    "Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    5,
    "41:05713dc3f7cbce87",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r26 r27 r28 r30 r31 r33 r35 r37 r41 r42 r44 r46 r61 r64 r69 r72 r73",
    "Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    6,
    "41:22a2af8913deb8eb",
    "r0 r3 r4 r5 r6 r7 r8 r9 r13 r16 r21 r26 r27 r28 r30 r31 r33 r35 r37 r41 r42 r44 r46 r61 r64 r69 r72 r73",
    "Place 041",
  ],
  [
    "forty places in three groups, some timed, two loose",
    7,
    "42:02bb61e5afbf6bb3",
    "r0 r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r14 r15 r17 r19 r20 r21 r22 r23 r24 r25 r26 r27 r28 r29 r30 r31 r32 r33 r34 r36 r37 r38 r39 r40 r41 r42 r43 r44 r46 r47 r48 r49 r50 r51 r52 r53 r54 r55 r56 r57 r58 r59 r61 r62 r64 r65 r66 r69 r70 r71 r72 r73",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    0,
    "30:3fa60007a77abafb",
    "r0 r13 r19 r20 r23 r26 r31 r42 r45 r47 r57 r58 r59 r61 r69 r77 r79 r80 r81 r82 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    1,
    "30:a6c7b1893da48c5b",
    "r0 r9 r15 r16 r18 r24 r31 r32 r33 r40 r45 r47 r57 r58 r59 r61 r69 r77 r79 r80 r81 r82 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    2,
    "30:4450e21bec0ca70f",
    "r0 r9 r15 r16 r18 r24 r31 r32 r33 r40 r43 r44 r45 r46 r47 r51 r62 r65 r66 r69 r72 r77 r78 r79 r80 r81 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    3,
    "30:37c3cf623c1bd082",
    "r0 r9 r15 r16 r18 r24 r31 r32 r33 r40 r43 r44 r45 r46 r47 r51 r62 r65 r66 r69 r72 r77 r78 r79 r80 r81 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    4,
    "30:263b35a7ed0fcc7f",
    "r0 r9 r15 r16 r18 r24 r31 r32 r33 r40 r43 r44 r46 r47 r51 r55 r56 r57 r58 r59 r65 r70 r71 r72 r73 r76 r78 r79 r80 r81 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    5,
    "30:dfc8b6ce0f71d0e6",
    "r0 r2 r4 r6 r8 r10 r15 r16 r18 r20 r23 r24 r25 r26 r31 r32 r33 r36 r40 r41 r43 r44 r46 r47 r51 r55 r56 r57 r58 r59 r65 r70 r71 r72 r73 r76 r78 r79 r80 r81 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    6,
    "30:8490059e45b9690e",
    "r0 r1 r4 r6 r8 r16 r17 r18 r20 r23 r24 r25 r26 r31 r32 r33 r36 r40 r41 r43 r44 r46 r47 r51 r55 r56 r57 r58 r59 r65 r70 r71 r72 r73 r76 r78 r79 r80 r81 r83 r84",
    "",
  ],
  [
    "thirty places, a fifth of the routes with no length",
    7,
    "30:30047825a1de95f3",
    "r0 r1 r2 r4 r6 r7 r8 r9 r10 r11 r12 r13 r15 r16 r17 r18 r19 r20 r21 r23 r24 r26 r28 r29 r31 r33 r36 r40 r41 r43 r44 r47 r48 r49 r51 r55 r56 r57 r58 r59 r60 r61 r65 r69 r70 r72 r73 r74 r76 r78 r79 r80 r82 r83 r84",
    "",
  ],
  [
    "sixty places in one mesh",
    0,
    "60:824086cfbf2137c7",
    "r0 r9 r10 r11 r13 r18 r19 r20 r26 r27 r32 r33 r34 r38 r44 r46 r48 r55 r59 r62 r64 r65 r66 r69 r70 r71 r72 r73 r77 r80 r83 r87 r90 r92 r93 r95 r97 r99 r101 r105 r107 r108 r109 r116 r117 r124 r125 r126 r127 r131 r132 r133 r135 r141 r143 r144 r145 r147 r148 r151 r152 r155 r156 r157 r164 r165 r166 r167 r168 r169 r172 r174 r175 r176 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    1,
    "60:3a08def68b77af2a",
    "r0 r5 r10 r16 r19 r21 r22 r26 r27 r31 r33 r39 r42 r43 r45 r48 r51 r53 r54 r60 r62 r63 r65 r68 r73 r74 r75 r76 r81 r82 r87 r89 r90 r91 r92 r94 r95 r96 r99 r100 r112 r113 r114 r117 r119 r120 r121 r124 r128 r130 r135 r140 r142 r145 r148 r152 r153 r154 r162 r163 r164 r167 r171 r176 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    2,
    "60:625618e7da78d793",
    "r0 r1 r2 r5 r11 r12 r15 r16 r17 r18 r19 r21 r22 r27 r31 r35 r37 r38 r39 r41 r42 r44 r45 r46 r47 r48 r49 r50 r51 r52 r53 r54 r55 r56 r59 r60 r61 r63 r64 r65 r67 r68 r70 r73 r74 r75 r76 r81 r82 r84 r87 r88 r89 r90 r91 r92 r94 r96 r100 r102 r108 r109 r110 r111 r112 r113 r114 r116 r118 r120 r121 r122 r125 r126 r128 r130 r133 r134 r135 r140 r142 r144 r145 r148 r152 r153 r154 r157 r158 r162 r164 r165 r166 r167 r171 r173 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    3,
    "60:b022d68366527e43",
    "r0 r4 r5 r10 r12 r15 r16 r19 r21 r22 r26 r28 r30 r31 r33 r35 r38 r41 r42 r44 r45 r47 r48 r49 r52 r54 r59 r60 r63 r65 r66 r68 r73 r74 r75 r76 r81 r82 r83 r87 r89 r90 r92 r94 r95 r99 r108 r109 r110 r111 r112 r113 r114 r117 r120 r121 r125 r126 r130 r133 r134 r135 r142 r144 r145 r147 r148 r152 r154 r158 r160 r161 r163 r165 r166 r167 r171 r174 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    4,
    "60:4db9ff0f34e65613",
    "r0 r4 r5 r10 r12 r13 r15 r16 r17 r19 r21 r22 r26 r28 r30 r31 r33 r35 r41 r42 r44 r45 r47 r48 r49 r51 r52 r53 r59 r60 r63 r65 r66 r68 r73 r74 r75 r80 r81 r82 r87 r89 r90 r94 r95 r99 r108 r109 r110 r111 r112 r113 r114 r120 r121 r125 r126 r130 r133 r134 r135 r142 r144 r145 r148 r152 r153 r154 r157 r158 r160 r161 r163 r165 r166 r167 r171 r173 r174 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    5,
    "60:d9eab0a6e00dfb6e",
    "r0 r3 r4 r6 r8 r12 r15 r16 r19 r21 r22 r27 r31 r32 r33 r35 r37 r40 r41 r42 r43 r44 r45 r46 r47 r48 r49 r51 r52 r53 r54 r56 r59 r60 r63 r64 r65 r66 r67 r68 r72 r73 r74 r75 r76 r79 r80 r81 r82 r83 r84 r85 r87 r88 r89 r90 r91 r92 r94 r95 r96 r108 r109 r110 r111 r112 r113 r114 r115 r116 r118 r120 r121 r122 r124 r125 r126 r128 r134 r135 r137 r140 r142 r144 r145 r147 r153 r154 r155 r156 r158 r160 r162 r163 r164 r165 r166 r167 r171 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    6,
    "60:b02a6210dfc937e0",
    "r0 r1 r4 r6 r10 r12 r15 r16 r19 r21 r22 r31 r32 r33 r35 r37 r38 r40 r41 r42 r43 r44 r45 r46 r47 r48 r49 r52 r53 r54 r56 r59 r60 r63 r64 r65 r66 r67 r68 r70 r72 r73 r74 r75 r76 r77 r79 r81 r82 r83 r84 r85 r87 r88 r89 r90 r91 r92 r93 r94 r96 r105 r108 r109 r110 r111 r112 r113 r114 r115 r116 r118 r120 r121 r124 r126 r128 r134 r135 r137 r140 r141 r142 r144 r145 r147 r151 r153 r154 r155 r156 r158 r160 r162 r163 r164 r165 r166 r167 r171 r177 r178",
    "",
  ],
  [
    "sixty places in one mesh",
    7,
    "60:f95c46854c8a9653",
    "r0 r1 r2 r3 r4 r5 r6 r8 r9 r10 r11 r12 r13 r14 r15 r16 r17 r18 r19 r20 r21 r22 r23 r25 r26 r27 r28 r29 r30 r31 r32 r34 r35 r37 r38 r39 r41 r42 r43 r44 r45 r46 r47 r48 r50 r51 r52 r53 r54 r55 r56 r59 r61 r62 r63 r64 r65 r66 r67 r68 r70 r71 r73 r74 r75 r77 r78 r79 r80 r81 r82 r83 r84 r85 r87 r88 r89 r90 r91 r92 r93 r94 r95 r96 r97 r99 r100 r101 r102 r104 r105 r107 r108 r109 r110 r111 r113 r114 r115 r116 r117 r118 r119 r120 r122 r124 r125 r126 r127 r128 r130 r131 r132 r133 r134 r135 r136 r137 r138 r140 r141 r142 r143 r145 r146 r147 r148 r151 r152 r153 r154 r155 r156 r157 r158 r159 r160 r163 r164 r165 r166 r167 r168 r169 r170 r171 r172 r173 r174 r175 r176 r177 r178",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    0,
    "150:644bb594a9fa9f70",
    "r0 r2 r3 r4 r6 r8 r10 r12 r16 r19 r20 r21 r25 r26 r27 r28 r29 r30 r33 r34 r36 r37 r38 r40 r41 r42 r44 r45 r46 r47 r48 r52 r56 r61 r65 r70 r74 r75 r76 r77 r79 r80 r81 r82 r83 r85 r86 r88 r93 r94 r96 r98 r105 r106 r109 r111 r113 r114 r119 r120 r121 r125 r126 r128 r130 r131 r132 r134 r139 r140 r141 r142 r143 r148 r149 r150 r154 r157 r159 r160 r162 r167 r168 r169 r170 r172 r177 r179 r180 r181 r182 r187 r190 r191 r192 r193 r200 r201 r202 r204 r205 r207 r214 r215 r217 r219 r222 r223 r225 r229 r232 r234 r235 r237 r240 r242 r245 r247 r249 r250 r251 r252 r253 r254 r257 r258 r261 r262 r267 r268 r270 r273 r274 r276 r277 r278 r279 r280 r281 r282 r283 r286 r287 r288 r289 r290 r293 r294 r296 r297 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    1,
    "150:ab18d7ff6c6f4535",
    "r1 r3 r5 r7 r15 r50 r53 r63 r69 r78 r99 r100 r122 r156 r158 r186 r198 r212 r220 r224 r227 r228 r231 r236 r244 r263 r266 r268 r271 r275 r296 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    2,
    "150:7d1d826c3c08f1c8",
    "r1 r5 r14 r15 r22 r33 r47 r48 r50 r53 r54 r63 r68 r69 r78 r80 r82 r83 r84 r85 r87 r90 r97 r99 r112 r122 r124 r135 r146 r156 r171 r174 r177 r185 r186 r198 r208 r212 r213 r214 r220 r223 r224 r226 r227 r228 r231 r235 r236 r241 r244 r260 r263 r266 r268 r271 r272 r275 r283 r291 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    3,
    "150:e5a1fd89d0d6af83",
    "r1 r3 r5 r7 r15 r33 r48 r50 r53 r63 r68 r69 r78 r112 r122 r123 r156 r177 r186 r198 r208 r212 r214 r220 r224 r226 r227 r228 r231 r236 r244 r260 r263 r266 r268 r271 r275 r296 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    4,
    "150:6c813fae4ed1f6a8",
    "r0 r1 r5 r6 r7 r8 r9 r10 r11 r22 r24 r43 r53 r54 r62 r63 r64 r78 r87 r90 r99 r117 r122 r124 r126 r135 r141 r156 r158 r171 r183 r186 r208 r210 r212 r213 r215 r217 r220 r222 r224 r226 r227 r228 r229 r231 r234 r236 r239 r241 r244 r260 r268 r271 r272 r275 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    5,
    "150:4b83422e29be24b2",
    "r1 r5 r6 r7 r8 r9 r10 r11 r13 r30 r33 r36 r43 r48 r50 r51 r52 r53 r54 r55 r63 r73 r78 r90 r99 r100 r103 r111 r117 r122 r124 r135 r144 r152 r153 r155 r156 r158 r171 r186 r195 r196 r198 r208 r210 r212 r214 r215 r216 r220 r222 r224 r226 r227 r228 r230 r231 r234 r236 r241 r243 r244 r245 r266 r268 r271 r272 r275 r296 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    6,
    "150:4a06684391652fb3",
    "r1 r5 r6 r7 r8 r9 r10 r11 r13 r36 r43 r48 r50 r51 r52 r53 r54 r55 r63 r73 r78 r87 r90 r99 r100 r103 r111 r117 r122 r124 r135 r144 r152 r153 r155 r156 r158 r171 r186 r192 r195 r196 r198 r208 r210 r212 r214 r215 r216 r220 r222 r224 r226 r227 r228 r230 r231 r234 r236 r241 r243 r244 r245 r268 r271 r272 r296 r299 r300 r301",
    "",
  ],
  [
    "a hundred and fifty places and about three hundred routes",
    7,
    "150:facc69a5cf055f73",
    "r0 r1 r2 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r14 r15 r16 r17 r18 r19 r20 r21 r22 r23 r24 r26 r27 r28 r29 r30 r31 r32 r33 r34 r35 r36 r37 r38 r39 r40 r41 r42 r43 r44 r45 r46 r47 r48 r49 r50 r51 r52 r53 r55 r56 r57 r58 r59 r60 r61 r62 r63 r65 r66 r67 r68 r69 r70 r71 r72 r73 r74 r75 r76 r77 r78 r79 r80 r81 r82 r83 r84 r85 r86 r87 r88 r89 r90 r91 r92 r93 r94 r95 r96 r97 r98 r99 r101 r102 r103 r104 r105 r106 r107 r108 r110 r111 r112 r113 r114 r115 r116 r117 r118 r119 r120 r121 r122 r123 r124 r125 r126 r127 r128 r129 r130 r132 r133 r134 r135 r136 r137 r138 r139 r140 r141 r142 r143 r144 r145 r146 r147 r148 r149 r150 r151 r152 r153 r154 r155 r157 r158 r159 r160 r161 r162 r163 r164 r165 r166 r167 r168 r169 r170 r171 r172 r173 r174 r175 r176 r177 r178 r179 r180 r181 r182 r183 r184 r185 r186 r187 r188 r189 r190 r191 r192 r193 r194 r195 r196 r197 r198 r200 r201 r202 r203 r204 r205 r206 r207 r208 r209 r210 r211 r213 r214 r215 r216 r217 r218 r219 r220 r221 r222 r223 r224 r225 r226 r227 r228 r229 r230 r231 r232 r233 r234 r235 r236 r237 r238 r240 r241 r242 r243 r244 r245 r246 r247 r248 r249 r250 r251 r252 r253 r254 r255 r256 r257 r258 r259 r260 r261 r262 r263 r264 r266 r267 r268 r269 r270 r271 r273 r274 r275 r276 r277 r278 r279 r280 r281 r282 r283 r284 r285 r286 r287 r288 r289 r290 r291 r292 r293 r294 r295 r297 r298 r299 r300 r301",
    "",
  ],
  ["pairs and singles", 0, "9:5d196f8939f72587", "r0 r7", "Place 009"],
  ["pairs and singles", 1, "9:87284231db48b899", "r0 r7", "Place 009"],
  ["pairs and singles", 2, "9:b5f3b1fdf02e2dff", "r0 r7", "Place 009"],
  ["pairs and singles", 3, "9:2737afe2e5f8844e", "r0 r7", "Place 009"],
  ["pairs and singles", 4, "9:8fea2f139de9ce9d", "r0 r3 r4 r5 r7", "Place 009"],
  ["pairs and singles", 5, "9:27b4d127beed788d", "r0 r3 r4 r5 r7", "Place 009"],
  ["pairs and singles", 6, "9:0f44403ceaad9020", "r0 r3 r4 r5 r7", "Place 009"],
  ["pairs and singles", 7, "10:33e807e571f7f1b3", "r0 r2 r3 r4 r5 r6 r7", ""],
];

const shapes = Object.entries(WORLD_SHAPES);
const sessions = new Map(shapes.map(([label, shape], w) => [label, dragSeries(generatedWorld(shape), 100 + w)]));
const inputOf = (label: string, step: number): LayoutInput => sessions.get(label)![step]!;
const answer = (l: ReturnType<typeof layoutWorld>) => [layoutDigest(l), l.misfits.map((m) => m.routeId).join(" "), l.waiting.join(", ")];

describe("the layout gives the recorded answers to the last bit", () => {
  it.each(RECORDED)("%s, step %i, worked out from nothing", (label, step, digest, misfits, waiting) => {
    forgetWorldLayouts();
    expect(answer(layoutWorld(inputOf(label, step)))).toEqual([digest, misfits, waiting]);
  });

  // The kept group layouts are shared by every step and every world: a
  // session of drags there and back must find the same answers as from nothing.
  it.each(shapes.map(([label]) => label))("%s, through a session of drags and back, the layouts kept between steps", (label) => {
    forgetWorldLayouts();
    const steps = RECORDED.filter((r) => r[0] === label);
    for (const [, step, digest, misfits, waiting] of [...steps, ...[...steps].reverse()])
      expect(answer(memoLayoutWorld(inputOf(label, step))), `step ${step}`).toEqual([digest, misfits, waiting]);
  });
});
