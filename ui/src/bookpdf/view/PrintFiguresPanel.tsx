// The figures a print-on-demand paperback needs, from the preview's count.

import { useAppSettings } from "../../settings/hooks";
import { PRINT_SPEC_FOOTER, printSpecRows } from "../typeset";
import { Segments } from "./BookLayoutPanel";
import { setDocView } from "./docViewChoice";

/** What the preview has reported. */
export interface PrintSpecificationProps {
  done: boolean;
  pages: number;
  insideIn: number;
  bleed: boolean;
}

/** The panel of the figures a print-on-demand paperback needs, headed as printers head it. */
export function PrintSpecification({ done, pages, insideIn, bleed }: PrintSpecificationProps) {
  const d = useAppSettings().docView;
  const rows = printSpecRows({ done, pages, insideIn, bleed, trim: d.pageTrim, paper: d.paper });
  return (
    <section className="qm-print-spec" aria-label="Print specification">
      <h3>
        Print specification <span className="qm-print-spec-for">Amazon KDP paperback</span>
      </h3>
      <dl>
        {rows.map((r) => (
          <div key={r.label} className="qm-print-spec-row">
            <dt>{r.label}</dt>
            <dd>
              <span className="qm-print-spec-value">{r.value}</span>
              {r.label === "Spine width" ? (
                <Segments
                  label="Paper"
                  value={d.paper}
                  options={[
                    ["white", "White"],
                    ["cream", "Cream"],
                  ]}
                  onChange={(p) => setDocView("paper", p)}
                />
              ) : null}
              {r.note ? <p className="qm-layout-note">{r.note}</p> : null}
            </dd>
          </div>
        ))}
      </dl>
      <p className="qm-layout-note">{PRINT_SPEC_FOOTER}</p>
    </section>
  );
}
