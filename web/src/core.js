// The core, started as soon as this module and the core's files are here (an
// async module: it does not wait for the page to be parsed), so that it is
// ready by the time the page's script runs. ?today=YYYY-MM-DD fixes the
// core's "today" (for demonstrations and tests).

import createNenrix from './nenrix.js';

export const corePromise = createNenrix().then((core) => {
  const pinned = new URLSearchParams(location.search).get('today');
  if (pinned) core.pinToday(pinned);
  core.catalog = new Map(core.questions().map((q) => [q.id, q]));
  return core;
});
