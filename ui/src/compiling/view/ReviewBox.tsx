// The review copy's explanation: what the export does and, for a project
// with no file yet, why it has to be saved first.

/** The box above the tabs of a review compile. */
export function ReviewBox({
  canPersist,
  resultShown,
  onSaveProject,
}: {
  canPersist: boolean;
  resultShown: boolean;
  onSaveProject(): void;
}) {
  if (!canPersist) {
    return (
      <div className="qm-compile-box is-caution">
        <p>
          <strong>Save your project first</strong>
        </p>
        <p>
          An export for review records which scenes were sent, so it can match an edited copy back to them later. That record has to live in
          your project file, and this project has not been saved anywhere yet.
        </p>
        <button type="button" className="qm-button" onClick={onSaveProject}>
          Save Project…
        </button>
      </div>
    );
  }
  if (resultShown) return null;
  return (
    <div className="qm-compile-box">
      <p>
        <strong>How this works</strong>
      </p>
      <ol>
        <li>
          This exports an ordinary Word document. Nothing in it looks unusual, and it prints and reads exactly as any other manuscript.
        </li>
        <li>
          Each scene is invisibly marked so an edited copy can be matched back to the right scenes later. Your project is saved at the same
          time, because those marks have to exist in your file as well as in the document.
        </li>
        <li>
          Send it to whoever is reading it. They edit it in Word, with track changes on or off, and can leave comments. Nothing is required
          of them.
        </li>
        <li>
          When it comes back, use <strong>File ▸ Import Revisions from Word</strong>. You review their changes one scene at a time and
          choose what to accept. Accepting writes a new draft of each scene, so nothing is overwritten.
        </li>
      </ol>
      <p>Keep writing while it is away. Moving, reordering, rewriting or adding scenes will not break the match.</p>
    </div>
  );
}
