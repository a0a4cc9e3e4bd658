// A project of script boards: a three-scene play on A4 with its author and
// contact, and a four-scene screenplay whose scenes are its chapters.

export const PLAY_ID = "7d3a1b2c-4e5f-4a6b-8c7d-1e2f3a4b5c01";
export const SCRIPT_ID = "7d3a1b2c-4e5f-4a6b-8c7d-1e2f3a4b5c02";

const sp = (el, text) => `<p class="${el}">${text}</p>`;

/** A scene of a play: a heading, a direction, and enough lines between two speakers to fill most of a page. */
function playScene(heading, first) {
  const lines = [sp("s-slug", heading), sp("s-action", first)];
  for (let k = 1; k <= 9; k++) {
    lines.push(
      sp("s-char", k % 2 ? "Ines" : "Tomas"),
      sp("s-dial", `Line ${k} of this scene, said across the table while the kettle boils.`),
    );
  }
  return lines.join("");
}

function board(id, name, notes, extra) {
  return {
    id,
    name,
    slotIds: notes.map(() => -1),
    slotUids: notes.map((_, i) => `${id}-c${i}`),
    titles: notes.map((_, i) => `Scene ${i + 1}`),
    notes,
    statuses: notes.map(() => "draft1"),
    chapterTitles: [name, ...new Array(notes.length - 1).fill(null)],
    ...extra,
  };
}

const play = board(
  PLAY_ID,
  "The Kettle",
  [
    playScene("Act one. A kitchen at night.", "The first scene opens on a cold kitchen."),
    playScene("Act one. The same, later.", "Rain at the window."),
    playScene("Act two. The kitchen at dawn.", "The last scene ends with the kettle singing."),
  ],
  { writingStyle: "play", compileMeta: { scriptPaper: "a4", author: "Ada Quill", contact: "ada@example.org" } },
);

const screenplay = board(
  SCRIPT_ID,
  "Night Shift",
  Array.from({ length: 4 }, (_, k) =>
    [
      sp("s-slug", `INT. DINER - NIGHT ${k + 1}`),
      sp("s-action", "Rain on the windows. The coffee machine hisses and the neon sign buzzes over the door."),
      ...Array.from({ length: 8 }, (_, j) => [sp("s-char", j % 2 ? "MARA" : "JOE"), sp("s-dial", "Another cup, and then we go.")]).flat(),
    ].join(""),
  ),
  // Each scene its own chapter, as the Compile dialog tags a screenplay's scenes.
  {
    writingStyle: "script",
    slotChapterTags: [1, 2, 3, 4].map((k) => `INT. DINER - NIGHT ${k}`),
    chapterOrder: [1, 2, 3, 4].map((k) => `INT. DINER - NIGHT ${k}`),
  },
);

/** The project, opened on the board `activeId`. */
export function scriptPagesProject(activeId) {
  return {
    version: 2,
    containerId: "8e4b2c3d-5f6a-4b7c-9d8e-2f3a4b5c6d7e",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [play, screenplay],
    activeId,
    savedBy: "1.11.7",
  };
}
