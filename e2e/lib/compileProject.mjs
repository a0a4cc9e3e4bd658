// A project for the Compile dialog: a novel with two chapters, a research
// beat and a scene with an unfilled gap; a short screenplay; and a
// backstage board of notes. `active` picks the board the project opens on.

const GAP = '<span class="bw-gap" data-gap-id="g1" data-gap-label="the harbour master">[…]</span>';

const ids = {
  novel: "5b1e2f3a-4c5d-4e6f-8a7b-9c0d1e2f3a01",
  script: "5b1e2f3a-4c5d-4e6f-8a7b-9c0d1e2f3a02",
  backstage: "5b1e2f3a-4c5d-4e6f-8a7b-9c0d1e2f3a03",
};

function board(id, name, rows, extra = {}) {
  const n = rows.length;
  return {
    id,
    name,
    slotIds: rows.map(() => -1),
    slotUids: rows.map((_, i) => `${id}-c${i}`),
    titles: rows.map((r) => r.title),
    notes: rows.map((r) => r.note),
    statuses: rows.map(() => "draft1"),
    slotModes: rows.map((r) => r.mode ?? null),
    chapterTitles: [name, ...new Array(n - 1).fill(null)],
    ...extra,
  };
}

const novel = board(
  ids.novel,
  "Harbour Lights",
  [
    { title: "Arrival", note: "<p>The ferry came in late, and the quay lamps were already lit.</p>" },
    { title: "Old charts", note: "<p>Tide tables for the spring of that year.</p>", mode: "research" },
    { title: "The quay", note: `<p>She asked for ${GAP} at the desk, and waited.</p>` },
    { title: "Departure", note: "<p>They left at dawn with the gulls behind them.</p>" },
  ],
  {
    writingStyle: "book",
    slotChapterTags: ["The Crossing", "The Crossing", "The Town", "The Town"],
    chapterOrder: ["The Crossing", "The Town"],
  },
);

const sp = (el, text) => `<p class="${el}">${text}</p>`;
const script = board(
  ids.script,
  "Night Shift",
  [
    {
      title: "INT. DINER - NIGHT",
      note: [
        sp("s-scene", "INT. DINER - NIGHT"),
        sp("s-action", "Rain on the windows."),
        sp("s-char", "MARA"),
        sp("s-dial", "Coffee. Black."),
      ].join(""),
    },
    {
      title: "EXT. ROAD - DAWN",
      note: [sp("s-scene", "EXT. ROAD - DAWN"), sp("s-action", "A truck passes."), sp("s-trans", "CUT TO:")].join(""),
    },
  ],
  { writingStyle: "script" },
);

const backstage = board(ids.backstage, "Research Notes", [{ title: "Sources", note: "<p>Harbour records, 1921.</p>" }], {
  backstage: true,
});

/** The project, opened on the board named by `active` ("novel", "script" or "backstage"). */
export function compileProject(active = "novel") {
  return {
    version: 2,
    containerId: "6c2f3a4b-5d6e-4f7a-8b9c-0d1e2f3a4b5c",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [novel, script, backstage],
    activeId: ids[active],
    savedBy: "1.11.7",
  };
}

/** Sets the Compile dialog's output format as choosing it in its menu does. */
export async function chooseCompileFormat(driver, value) {
  await driver.executeScript(
    `const s = document.querySelector('select[aria-label="Output format"]');
     Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(s, arguments[0]);
     s.dispatchEvent(new Event("change", { bubbles: true }));`,
    value,
  );
}
