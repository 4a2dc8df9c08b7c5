%NWRINGTIEPROFILE Ring cohesion around every node, with per-link ring counts.
%   S = nwRingTieProfile(G) computes everything nwRingCohesion(G) does and counts, for every
%   link u -> v that a root's ring expansion examined, how often over all roots it pointed
%   inwards, stayed within a ring or reached v first.
%   S = nwRingTieProfile(G, NodeIDs, Direction, MaxRadius) takes the arguments of
%   nwRingCohesion, with the same defaults.
%
%   S is a struct with the fields KCCData, KCCDataAverage and Summary of nwRingCohesion and
%     LinksData   K-by-5 double, rows [u v In At Out] ordered by u and then v, one per
%                 examined link (u, v) of the loaded direction, followed by rows of 0; K is
%                 the larger of the number of rows of G.Data and the number of examined links
%
%   In + At + Out of a link is the number of roots whose expansion examined the links of u
%   (every ring but the last one of each expansion). Under 'direct' and 'inverse' K is the number
%   of rows of G.Data; under 'both' every link enters two lists, so K can be up to twice that.
%   Links that no expansion examined are not listed.
%
%   Example:
%     G = nwNewNetwork([1 2; 2 3; 1 3], 'example');
%     S = nwRingTieProfile(G);
%     S.LinksData         % [1 2 0 0 1; 1 3 0 0 1; 2 3 0 1 1]
%
%   See also nwRingCohesion.
