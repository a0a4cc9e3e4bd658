// The header of a group's block in "By group": fold, name, counts, where
// its arcs run through the story, and the group's own options.

import { useState } from "react";
import { InlineNameField } from "../../../../kit/InlineNameField";
import { UNGROUPED, groupCountText, type ArcGroupBlock, type ArcListRow } from "../../model";
import { GROUP_STRIP_WIDTH, type GroupStrip } from "../../reading/model";
import { MenuItem, PopMenu } from "./PopMenu";

export interface GroupHeaderProps {
  block: ArcGroupBlock<ArcListRow>;
  strip: GroupStrip;
  /** Its place among the groups and how many there are. */
  index: number;
  groupCount: number;
  onFold(): void;
  onMove(by: -1 | 1): void;
  onRename(name: string): void;
  onDelete(): void;
}

export function GroupHeader({ block, strip, index, groupCount, onFold, onMove, onRename, onDelete }: GroupHeaderProps) {
  const [renaming, setRenaming] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const real = block.id !== UNGROUPED;
  return (
    <div className="qm-arc-group-head">
      <button
        type="button"
        className="qm-arc-group-fold"
        title={block.folded ? "Show this group's arcs" : "Fold this group away"}
        aria-expanded={!block.folded}
        onClick={onFold}
      >
        {block.folded ? "▸" : "▾"}
      </button>
      {renaming ? (
        <InlineNameField
          initial={block.name}
          className="qm-arcs-field qm-arc-group-rename"
          ariaLabel="Group name"
          onCommit={(name) => {
            setRenaming(false);
            if (name.trim() !== "" && name.trim() !== block.name) onRename(name.trim());
          }}
          onCancel={() => setRenaming(false)}
        />
      ) : (
        <h2 className="qm-arc-group-name">{block.name}</h2>
      )}
      <span className="qm-arc-group-count">{groupCountText(block.count, block.open)}</span>
      <svg className="qm-arc-group-strip" width={GROUP_STRIP_WIDTH} height={16} role="img">
        <title>Where this group’s arcs run through the story, first scene to last</title>
        {strip.line && <line x1={strip.line.from} x2={strip.line.to} y1={8} y2={8} className="qm-arc-group-line" />}
        {strip.dots.map((d, i) => (
          <circle key={i} cx={d.x} cy={8} r={3.5} fill={d.color} />
        ))}
      </svg>
      {block.count === 0 && !block.folded && <span className="qm-arcs-hint">Add arcs with “Add to group” under each arc’s name.</span>}
      {real && (
        <PopMenu
          className="qm-arc-group-options"
          title="Move, rename or delete this group"
          ariaLabel="Group options"
          label="⋯"
          onOpen={() => setDeleting(false)}
        >
          {(close) => (
            <>
              {groupCount >= 2 && (
                <>
                  <MenuItem label="Move up" disabled={index === 0} onChoose={() => (close(), onMove(-1))} />
                  <MenuItem label="Move down" disabled={index === groupCount - 1} onChoose={() => (close(), onMove(1))} />
                </>
              )}
              <MenuItem label="Rename" onChoose={() => (close(), setRenaming(true))} />
              {deleting ? (
                <MenuItem
                  label="Delete it, keep its arcs"
                  title="The group goes. Its arcs stay in the story."
                  danger
                  onChoose={() => (close(), onDelete())}
                />
              ) : (
                <MenuItem label="Delete group…" onChoose={() => setDeleting(true)} />
              )}
            </>
          )}
        </PopMenu>
      )}
    </div>
  );
}
