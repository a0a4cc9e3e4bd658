// Arcs in the project file's form for the fixtures: anchored on one board's
// cards by slot, each card named by the board's uid scheme.

/** The builder of arcs on `boardId`: an arc with its start, middle steps and end (or null) by slot. */
export function arcsOn(boardId) {
  const uid = (i) => `${boardId}-c${i}`;
  return (id, fields, start, mids, end) => ({
    id,
    ...fields,
    stackIdx: null,
    cardUid: uid(start),
    boardId,
    stageCardUids: mids.map(uid),
    endCardUid: end === null ? null : uid(end),
    notes: "",
    plannerIds: [boardId],
  });
}
