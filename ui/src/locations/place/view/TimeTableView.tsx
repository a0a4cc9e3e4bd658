// How long a route takes by each way of travel its way allows, the route's
// own mode in bold, with the note on detours when only the pins give it.

import type { TimeTable } from "../model";

export function TimeTableView({ table }: { table: TimeTable }) {
  if (table.rows.length === 0) return null;
  return (
    <div className="qm-place-times">
      <table>
        <tbody>
          {table.rows.map((r) => (
            <tr key={r.mode} className={r.own ? "is-own" : undefined}>
              <th scope="row">{r.label}</th>
              <td>{r.text}</td>
            </tr>
          ))}
        </tbody>
      </table>
      {table.note && <p className="qm-locmap-hint">{table.note}</p>}
    </div>
  );
}
