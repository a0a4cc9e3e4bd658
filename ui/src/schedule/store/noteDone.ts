// Where a job planned from a note marks that note done: the planner page hands
// over its note editing while mounted, so the schedule needs nothing of the notes' screens.

type NoteDoneSink = (noteId: string, done: boolean) => void;

let sink: NoteDoneSink | null = null;

/** Makes `write` the way the open project's notes are marked done; answers the function that takes it back. */
export function provideNoteDone(write: NoteDoneSink): () => void {
  sink = write;
  return () => {
    if (sink === write) sink = null;
  };
}

/** Marks a note of the open project done or open; nothing while no planner is there to write it. */
export function setNoteDone(noteId: string, done: boolean): void {
  sink?.(noteId, done);
}
