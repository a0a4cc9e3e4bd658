// What Save As asks before its sheet, on a large project: 5 boards of 300
// slots with 250,000 words, a draft of every scene, notes, character
// material and a photo on every tenth scene.

import { bench, describe } from "vitest";
import { testBoard, testProject } from "./testProject";
import { groupsWithContent } from "./groupsWithContent";

const PIC = `data:image/webp;base64,${"A".repeat(40_000)}`;
const SLOTS = 300;
const words = (n: number, seed: number) =>
  Array.from({ length: n }, (_, i) => ["rain", "harbour", "lantern", "she", "waited"][(seed + i) % 5]).join(" ");

const boards = Array.from({ length: 5 }, (_, b) =>
  testBoard(`board-${b}`, SLOTS, {
    notes: Array.from({ length: SLOTS }, (_, i) => `<p>${words(167, b * SLOTS + i)}</p>`),
    slotPhotos: Array.from({ length: SLOTS }, (_, i) =>
      i % 10 === 0 ? { dataUrl: PIC, cropX: 0, cropY: 0, scale: 1, subtitle: null } : null,
    ),
    stickyNotes: [{ id: `n-${b}`, text: "Check the tide" }],
  }),
);
const beatVersions = Object.fromEntries(
  boards.flatMap((b, bi) =>
    (b.notes ?? []).map((_, i) => [`beat-${bi}-${i}`, [{ ts: 1, label: "First draft", html: `<p>${words(167, i)}</p>` }]]),
  ),
);
const record = testProject(
  {
    beatVersions,
    charBios: Object.fromEntries(Array.from({ length: 60 }, (_, i) => [`Character ${i}`, words(80, i)])),
    charPhotos: Object.fromEntries(Array.from({ length: 60 }, (_, i) => [`Character ${i}`, PIC])),
    locationProfiles: Object.fromEntries(
      Array.from({ length: 20 }, (_, i) => [`Place ${i}`, { notes: words(40, i), photo: PIC, gallery: [PIC] }]),
    ),
  },
  boards,
);

describe("which groups a large project holds", () => {
  bench("groupsWithContent, 250,000 words with drafts and photos", () => {
    groupsWithContent(record);
  });
});
