// Projects with a cast for the character screens: twelve characters on a
// small board with their motivations, relationships, map groups and a
// matrix connection, and a generated cast of any size for the map's layout.

export const CAST_BOARD_ID = "8a1c2d3e-4f50-4a61-9b72-8c9d0e1f2a77";

export const CAST = ["Ada", "Bram", "Cora", "Dov", "Edda", "Finn", "Gale", "Hale", "Ines", "Jory", "Kit", "Lune"];

const SCENES = [
  ["The lamp goes dark", ["Ada", "Bram", "Cora"]],
  ["A boat on the rocks", ["Ada", "Dov", "Edda"]],
  ["The keeper's ledger", ["Bram", "Finn"]],
  ["Supper at the inn", ["Ada", "Cora", "Gale", "Hale", "Ines"]],
  ["Storm warning", ["Dov", "Jory", "Kit"]],
  ["The inquiry", ["Ada", "Bram", "Edda", "Lune"]],
  ["Letters from the mainland", ["Cora", "Ines"]],
  ["The lamp relit", ["Ada", "Bram", "Cora", "Dov"]],
];

const entry = (id, type, text, sceneRefs = []) => ({ id, type, text, sceneRefs });

/** The twelve-character project; `names` replaces the cast (same length or shorter) for a hostile-name case. */
export function castProject(names = CAST) {
  const rename = (n) => names[CAST.indexOf(n)] ?? n;
  const scenes = SCENES.map(([title, chars]) => [title, chars.map(rename).filter(Boolean)]);
  const [ada, bram, cora, dov, edda, finn, gale] = CAST.map(rename);
  return {
    version: 2,
    containerId: "9b2d3e4f-5061-4b72-8c83-9d0e1f2a3b88",
    savedAt: "2026-11-02T09:00:00.000Z",
    planners: [
      {
        id: CAST_BOARD_ID,
        name: "The Lighthouse Year",
        slotIds: [...scenes.map(() => -1), null],
        slotUids: [...scenes.map((_, i) => `${CAST_BOARD_ID}-c${i}`), null],
        titles: [...scenes.map(([t]) => t), null],
        notes: [...scenes.map(() => null), null],
        sceneChars: [...scenes.map(([, c]) => c), null],
        chapterTitles: ["Part One", null, null, null, "Part Two", null, null, null, null],
      },
    ],
    activeId: CAST_BOARD_ID,
    savedBy: "1.11.7",
    charProfiles: {
      [ada]: [
        entry("m-ada-1", "what", "To keep the light burning through the winter", [0, 7]),
        entry("m-ada-2", "fear", "That the inquiry will blame her brother", [5]),
        entry("m-ada-3", "lie", "Nobody on the island needs her"),
      ],
      [bram]: [
        entry("m-bram-1", "what", "To sell the lighthouse to the mainland company", [2]),
        entry("m-bram-2", "need", "To be forgiven by Ada"),
      ],
      [cora]: [entry("m-cora-1", "fear", "Being found out as the letters' writer", [6])],
      [dov]: [entry("m-dov-1", "what", "To salvage the wreck before the storm", [1, 4])],
      [edda]: [entry("m-edda-1", "need", "A reason to stay")],
    },
    charFacts: { [ada]: [{ id: "f-ada-1", category: "personality", text: "Counts the lamp's turns when she cannot sleep" }] },
    charBios: { [ada]: { age: "34", occupation: "Lighthouse keeper" } },
    charRelTree: {
      relationships: [
        { id: "r1", chars: [ada, bram], label: "Siblings", type: "familial" },
        { id: "r2", chars: [ada, cora], label: "Old friends", type: "other" },
        { id: "r3", chars: [bram, finn], label: "Ledger partners", type: "professional" },
        { id: "r4", chars: [dov, edda], label: "Married", type: "romantic" },
        { id: "r5", chars: [ada, dov], label: "Rivals for the wreck", type: "antagonistic" },
        { id: "r6", chars: [cora, gale], label: "Mentor", type: "mentor", directed: true },
      ].filter((r) => r.chars.every(Boolean)),
      charTitles: {},
      nodePositions: {},
      clusters: [
        { id: "cl-1", name: "The keepers", chars: [ada, bram, finn].filter(Boolean), color: "#0ea5e9" },
        { id: "cl-2", name: "The harbour", chars: [dov, edda].filter(Boolean), color: "#f59e0b" },
      ],
    },
    cmmState: {
      groups: [{ id: "grp-1", name: "The sale", chars: [ada, bram].filter(Boolean) }],
      links: [],
    },
  };
}

/** A generated cast of `count` characters over a long board, with `relationships` pairs and `groups` map groups. */
export function largeCastProject({ count = 200, relationships = 300, groups = 8 } = {}) {
  const names = Array.from({ length: count }, (_, i) => `Person ${String(i + 1).padStart(3, "0")}`);
  const slots = Math.ceil(count / 2);
  const sceneChars = Array.from({ length: slots }, (_, s) => [names[(2 * s) % count], names[(2 * s + 1) % count], names[(s * 7) % count]]);
  const rels = Array.from({ length: relationships }, (_, i) => {
    const a = (i * 13) % count;
    const b = (a + 1 + ((i * 31) % (count - 1))) % count;
    return {
      id: `r${i}`,
      chars: [names[a], names[b]],
      label: "",
      type: ["familial", "romantic", "professional", "antagonistic", "mentor", "other"][i % 6],
    };
  });
  const clusters = Array.from({ length: groups }, (_, g) => ({
    id: `cl-${g}`,
    name: `Group ${g + 1}`,
    chars: names.filter((_, i) => i % groups === g).slice(0, 8),
    color: "#94a3b8",
  }));
  return {
    version: 2,
    containerId: "0c3e4f50-6172-4c83-9d94-0e1f2a3b4c99",
    savedAt: "2026-11-02T09:00:00.000Z",
    planners: [
      {
        id: CAST_BOARD_ID,
        name: "A crowded novel",
        slotIds: sceneChars.map(() => -1),
        slotUids: sceneChars.map((_, i) => `${CAST_BOARD_ID}-c${i}`),
        titles: sceneChars.map((_, i) => `Scene ${i + 1}`),
        notes: sceneChars.map(() => null),
        sceneChars,
      },
    ],
    activeId: CAST_BOARD_ID,
    savedBy: "1.11.7",
    charRelTree: { relationships: rels, charTitles: {}, nodePositions: {}, clusters },
  };
}
