import type { CustomTemplate } from "../model/custom/customTemplate";

const savedDate = (ms: number) => new Date(ms).toLocaleDateString(undefined, { day: "numeric", month: "short", year: "numeric" });

/** One row per custom template in saved order, with "Use template" and a "✕ Delete" shown on hover. */
export function CustomTab({
  templates,
  onUse,
  onDelete,
  hover,
}: {
  templates: readonly CustomTemplate[];
  onUse(t: CustomTemplate): void;
  onDelete(t: CustomTemplate): void;
  hover: { enter(t: CustomTemplate, el: HTMLElement): void; leave(): void };
}) {
  return (
    <ul className="qm-tpl-custom">
      {templates.map((t) => (
        <li
          key={t.id}
          className="qm-tpl-custom-row"
          data-custom-template={t.name}
          onMouseEnter={(e) => hover.enter(t, e.currentTarget)}
          onMouseLeave={hover.leave}
        >
          <div className="qm-tpl-custom-main">
            <div className="qm-tpl-custom-title">
              <span className="qm-tpl-tile-name">{t.name}</span>
              {t.includesCards ? <span className="qm-tpl-snapshot">Snapshot</span> : null}
            </div>
            <div className="qm-tpl-tile-count">
              {t.slots} beats · {t.actMarkers.filter((m) => m > 0).length + 1} acts
            </div>
            {t.description ? <div className="qm-tpl-tile-desc">{t.description}</div> : null}
            <div className="qm-tpl-custom-date">Saved {savedDate(t.createdAt)}</div>
          </div>
          <div className="qm-tpl-custom-actions">
            <button type="button" className="qm-tpl-delete" onClick={() => onDelete(t)}>
              ✕ Delete
            </button>
            <button
              type="button"
              className="qm-button qm-button-primary"
              onClick={() => {
                hover.leave();
                onUse(t);
              }}
            >
              Use template
            </button>
          </div>
        </li>
      ))}
    </ul>
  );
}
