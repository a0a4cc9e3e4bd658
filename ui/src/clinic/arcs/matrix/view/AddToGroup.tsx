// "Add to group" under an arc's name: the groups it is in, ticked, and a
// new group made with the arc in it.

import { useState } from "react";
import { InlineNameField } from "../../../../kit/InlineNameField";
import { arcGroupName, groupsOfArc, type ArcGroup } from "../../model";
import { MenuItem, PopMenu } from "./PopMenu";

export interface AddToGroupProps {
  arcId: string;
  groups: readonly ArcGroup[];
  onToggle(groupId: string): void;
  onNew(name: string): void;
}

export function AddToGroup({ arcId, groups, onToggle, onNew }: AddToGroupProps) {
  const mine = groupsOfArc(groups, arcId);
  const [naming, setNaming] = useState(false);
  return (
    <PopMenu
      className="qm-arc-add-group"
      label={mine.length > 0 ? mine.map((g) => arcGroupName(g.name)).join(" · ") : "Add to group"}
      title={
        mine.length > 0
          ? "The groups this arc is in. Change them here."
          : "Put this arc in a group with the other arcs that build the same storyline"
      }
      onOpen={() => setNaming(groups.length === 0)}
    >
      {(close) => (
        <>
          {groups.length > 0 && <p className="qm-arcs-menu-heading">Groups</p>}
          {groups.map((g) => {
            const has = g.arcIds.includes(arcId);
            return (
              <MenuItem
                key={g.id}
                label={arcGroupName(g.name)}
                checked={has}
                title={has ? "Take this arc out of the group" : "Put this arc in the group"}
                onChoose={() => onToggle(g.id)}
              />
            );
          })}
          {naming ? (
            <div className="qm-arc-new-group">
              <InlineNameField
                initial=""
                className="qm-arcs-field"
                ariaLabel="Name the group"
                placeholder="Name the group…"
                onCommit={(name) => {
                  if (name.trim() !== "") onNew(name);
                  close();
                }}
                onCancel={close}
              />
              <span className="qm-arcs-hint">Press Return to make it. This arc goes in.</span>
            </div>
          ) : (
            <MenuItem label="New group…" onChoose={() => setNaming(true)} />
          )}
        </>
      )}
    </PopMenu>
  );
}
