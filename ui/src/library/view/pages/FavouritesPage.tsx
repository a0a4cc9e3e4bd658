// The Favourites page ("/favourites"): the hearted techniques grouped by
// category, ordered by story stage and packed into rows of at most five.

import { useEffect, useMemo, useState, type CSSProperties } from "react";
import { groupFavourites, packRows, type FavouriteRow, type TechniqueRecord } from "../../model";
import { askLibrary, useLibraryFetch } from "../data/LibraryData";
import { LibraryHeader } from "../chrome/LibraryHeader";
import { LibraryLink } from "../chrome/LibraryLink";
import { LibraryLoading } from "../chrome/LibraryStates";
import { TechniqueTile } from "../cards/TechniqueTile";
import { TechniqueModal, techniqueOfAnswer } from "../cards/TechniqueModal";
import { useFavourites } from "../favourites/FavouritesProviders";
import "../../../kit/modal.css";
import "./favouritesPage.css";

const CARD_PX = 260;
const GAP_PX = 16;

/** Props of `FavouritesPage`. */
export interface FavouritesPageProps {
  pathname: string;
}

/** Each hearted technique fetched once; those that never arrive are simply missing. */
function useHeartedTechniques(ids: readonly number[]): { loaded: Map<number, TechniqueRecord>; settled: boolean } {
  const fetch = useLibraryFetch();
  const [loaded, setLoaded] = useState<Map<number, TechniqueRecord>>(new Map());
  const [asked] = useState(() => new Set<number>());
  const [pending, setPending] = useState(0);

  useEffect(() => {
    for (const id of ids) {
      if (asked.has(id)) continue;
      asked.add(id);
      setPending((n) => n + 1);
      askLibrary(fetch, `/api/techniques/${id}`)
        .then((json) => {
          const t = techniqueOfAnswer(json);
          if (t) setLoaded((m) => new Map(m).set(id, t));
        })
        .catch(() => {
          // A technique the library cannot give is left out.
        })
        .finally(() => setPending((n) => n - 1));
    }
  }, [fetch, ids, asked]);
  return { loaded, settled: pending === 0 };
}

/** The Favourites page. */
export function FavouritesPage({ pathname }: FavouritesPageProps) {
  const { favourites, isHydrated, favouriteCount } = useFavourites();
  const ids = useMemo(() => [...favourites], [favourites]);
  const { loaded, settled } = useHeartedTechniques(ids);
  const [openIndex, setOpenIndex] = useState<number | null>(null);

  const shown = ids.flatMap((id) => loaded.get(id) ?? []);
  const rows = useMemo(() => packRows(groupFavourites(shown)), [shown.map((t) => t.id).join(",")]); // eslint-disable-line react-hooks/exhaustive-deps
  // Previous and next walk every shown card in page order.
  const order = rows.flatMap((r) => r.groups.flatMap((g) => g.cards));
  const open = (id: number) => setOpenIndex(order.findIndex((t) => t.id === id));
  const current = openIndex !== null ? order[openIndex] : undefined;

  let body;
  if (!isHydrated) body = <LibraryLoading />;
  else if (favouriteCount === 0)
    body = (
      <div className="qm-fav-empty">
        <h2>Your Favourites</h2>
        <p>You haven’t hearted any techniques yet.</p>
        <LibraryLink to="/archive" className="qm-button qm-button-primary">
          Browse The Index
        </LibraryLink>
      </div>
    );
  else
    body = (
      <>
        <div className="qm-fav-intro">
          <h2>Your Favourites</h2>
          <p className="qm-muted">
            {favouriteCount} saved {favouriteCount === 1 ? "technique" : "techniques"}
          </p>
        </div>
        {shown.length === 0 ? (
          settled ? (
            <p className="qm-empty-note">The hearted techniques could not be loaded from the card library.</p>
          ) : (
            <LibraryLoading />
          )
        ) : (
          rows.map((row, i) => <Row key={i} row={row} onOpen={open} />)
        )}
      </>
    );

  return (
    <div className="qm-lib-page qm-fav-page">
      <LibraryHeader pathname={pathname} />
      <main className="qm-lib-main">{body}</main>
      {current ? (
        <TechniqueModal
          id={current.id}
          onClose={() => setOpenIndex(null)}
          onPrevious={openIndex! > 0 ? () => setOpenIndex(openIndex! - 1) : null}
          onNext={openIndex! < order.length - 1 ? () => setOpenIndex(openIndex! + 1) : null}
        />
      ) : null}
    </div>
  );
}

function GroupHeading({ category, stage }: { category: string; stage: string }) {
  return (
    <h3 className="qm-fav-group-title">
      {category || "Uncategorised"}
      {stage ? <span className="qm-fav-group-stage">{stage}</span> : null}
    </h3>
  );
}

function Row({ row, onOpen }: { row: FavouriteRow<TechniqueRecord>; onOpen(id: number): void }) {
  if (row.big) {
    const g = row.groups[0];
    return (
      <section className="qm-fav-row is-big" data-category={g.category}>
        <GroupHeading category={g.category} stage={g.stage} />
        <div className="qm-fav-grid">
          {g.cards.map((t) => (
            <TechniqueTile key={t.id} technique={t} onOpen={onOpen} showFavourite />
          ))}
        </div>
      </section>
    );
  }
  return (
    <div className="qm-fav-row">
      {row.groups.map((g) => (
        <section
          key={g.category}
          className="qm-fav-group"
          data-category={g.category}
          style={{ "--cards-width": `${g.cards.length * CARD_PX + (g.cards.length - 1) * GAP_PX}px` } as CSSProperties}
        >
          <GroupHeading category={g.category} stage={g.stage} />
          <div className="qm-fav-cards">
            {g.cards.map((t) => (
              <TechniqueTile key={t.id} technique={t} onOpen={onOpen} showFavourite />
            ))}
          </div>
        </section>
      ))}
    </div>
  );
}
