import { Modal } from "../../../kit/Modal";
import type { Board } from "../../../planner/model";
import { placementHints, placementTitle, type PlacementChoice } from "../model/placement/placeTemplate";
import type { PlacedTemplate } from "../model/placement/placedTemplate";

/** "Choose where to add it": build a track, and in the Chapters view also Orphan Scenes or the arc alone; or a new board. */
export function PlacementDialog({
  template,
  board,
  chaptersView,
  onChoose,
  onCancel,
}: {
  template: PlacedTemplate;
  board: Board;
  chaptersView: boolean;
  onChoose(choice: PlacementChoice): void;
  onCancel(): void;
}) {
  const hints = placementHints(board, template);
  const option = (choice: Exclude<PlacementChoice, "board">, label: string) => (
    <button type="button" className="qm-tpl-place-option" data-choice={choice} onClick={() => onChoose(choice)}>
      <span className="qm-tpl-place-label">{label}</span>
      <span className="qm-tpl-place-hint">{hints[choice]}</span>
    </button>
  );
  return (
    <Modal title={placementTitle(template)} onDismiss={onCancel} closeButton width={460} className="qm-tpl-place">
      <div className="qm-tpl-place-name">{template.name}</div>
      <p className="qm-muted">{template.beats.length} beats · choose where to add it</p>
      <div className="qm-tpl-place-options">
        {option("track", "Build the track")}
        {chaptersView ? option("orphans", "Orphan Scenes") : null}
        {chaptersView && template.beats.length >= 2 ? option("arc", "Arc only") : null}
      </div>
      <button type="button" className="qm-tpl-place-board" data-choice="board" onClick={() => onChoose("board")}>
        Or start a new project thread with this template ↗
      </button>
    </Modal>
  );
}
