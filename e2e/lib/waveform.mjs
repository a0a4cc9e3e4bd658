// A board with planned pacing for the waveform strip's tests and pictures.

/** A board of scenes with their speed, demand and tension, in two titled tracks, with a stack of three and a marker. */
export function pacedProject(boardId, containerId) {
  const scenes = [
    ["The letter", "Static", "Low", 2],
    ["Snow on the pass", "Acceleration", "Medium", 3],
    ["The inn at dusk", "Deceleration", "Low", 2],
    ["A knock at night", "Acceleration", "High", 5],
    ["Morning", "Static", "Medium", 3],
    ["The ledger", "Acceleration", "High", 5],
    ["What the river kept", "Deceleration", "Medium", 3],
    ["The ferry", "Static", "High", 5],
    ["Return", "Acceleration", "Low", 2],
    [null],
  ];
  const board = {
    id: boardId,
    name: "The Winter Road",
    slotIds: scenes.map((s) => (s[0] === null ? null : -1)),
    slotUids: scenes.map((s, i) => (s[0] === null ? null : `${boardId}-c${i}`)),
    titles: scenes.map((s) => s[0] ?? null),
    slotSwt: scenes.map((s) => (s[0] === null ? null : { s: s[1], w: s[2], t: s[3] })),
    chapterTitles: ["Part One", null, null, null, null, "Part Two", null, null, null, null],
    slotStacks: scenes.map((_, i) => (i === 1 ? [-1, -1, -1] : null)),
    stackUids: scenes.map((_, i) => (i === 1 ? [`${boardId}-s1-0`, `${boardId}-s1-1`, `${boardId}-s1-2`] : null)),
    stackTitles: scenes.map((_, i) => (i === 1 ? ["The border post", "Papers, please", "Through"] : null)),
    storyMarkers: [{ id: "m-1-a", label: "Day 2", position: 3, style: "solid" }],
    sceneChars: scenes.map(
      (_, i) =>
        [
          ["Mara"],
          ["Mara", "Tomas"],
          ["Tomas"],
          ["Mara", "Tomas"],
          ["Mara"],
          ["Tomas", "Ilse"],
          ["Mara", "Ilse"],
          [],
          ["Mara", "Tomas", "Ilse"],
          [],
        ][i],
    ),
  };
  const cmmState = {
    groups: [],
    links: [
      {
        id: "1-a",
        entries: [
          { char: "Mara", type: "fear" },
          { char: "Tomas", type: "need" },
        ],
        linkType: "clash",
        name: "The debt",
        notes: "",
        isWritten: false,
      },
      {
        id: "2-b",
        entries: [
          { char: "Mara", type: "what" },
          { char: "Ilse", type: "what" },
        ],
        linkType: "mirror",
        name: "",
        notes: "",
        isWritten: false,
      },
      {
        id: "3-c",
        entries: [
          { char: "Tomas", type: "lie" },
          { char: "Ilse", type: "fear" },
        ],
        linkType: "trigger",
        name: "The ledger",
        notes: "",
        isWritten: false,
      },
    ],
  };
  return { version: 2, containerId, planners: [board], activeId: boardId, cmmState, savedBy: "1.11.7" };
}
