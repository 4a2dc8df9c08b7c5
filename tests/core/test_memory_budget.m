% The memory budget: its reading of each source, its refusals, and the frame's release of what a
% failed call held. The calls that would fill memory run in a child Octave under a memory cap.

%!function root = fixture(files)
%!  % files: {relative path, contents; ...} written under a new folder
%!  root = tempname();
%!  for k = 1:rows(files)
%!    path = fullfile(root, files{k, 1});
%!    [~, ~] = mkdir(fileparts(path));
%!    fid = fopen(path, 'w');
%!    fputs(fid, files{k, 2});
%!    fclose(fid);
%!  end
%!endfunction

%!function room = read_room(files, address_limit)
%!  root = fixture(files);
%!  unwind_protect
%!    room = nwCoreProbe('room', fullfile(root, 'proc'), fullfile(root, 'cg'), address_limit);
%!  unwind_protect_cleanup
%!    confirm_recursive_rmdir(false, 'local');
%!    rmdir(root, 's');
%!  end_unwind_protect
%!endfunction

%!test  # each source read from fixture files: [Available Cgroup AddressSpace]
%! GiB = 2^30;
%! page = 4096;
%! meminfo = sprintf('MemTotal:       8000000 kB\nMemFree:         100 kB\nMemAvailable:    3000000 kB\n');
%! statm = sprintf('%d 100 10 1 0 50 0\n', 2^18);          % 2^18 pages of address space in use
%! cases = {
%!   % no cgroup line, no address limit
%!   {'proc/meminfo', meminfo}, Inf, [3000000 * 1024, Inf, Inf]
%!   % no MemAvailable line: unknown
%!   {'proc/meminfo', sprintf('MemTotal: 10 kB\n')}, Inf, [Inf, Inf, Inf]
%!   % cgroup v2: the leaf is unlimited, its parent's limit less usage counts
%!   {'proc/self/cgroup', sprintf('0::/user/app\n'); 'cg/user/app/memory.max', sprintf('max\n');
%!    'cg/user/app/memory.current', sprintf('%d\n', GiB); 'cg/user/memory.max', sprintf('%d\n', 2 * GiB);
%!    'cg/user/memory.current', sprintf('%d\n', 1.25 * GiB)}, Inf, [Inf, 0.75 * GiB, Inf]
%!   % cgroup v2: the tighter of leaf and root
%!   {'proc/self/cgroup', sprintf('0::/a\n'); 'cg/a/memory.max', sprintf('%d\n', GiB);
%!    'cg/a/memory.current', sprintf('%d\n', 0.5 * GiB); 'cg/memory.max', sprintf('%d\n', 4 * GiB);
%!    'cg/memory.current', sprintf('%d\n', 3 * GiB)}, Inf, [Inf, 0.5 * GiB, Inf]
%!   % cgroup v2 on a hybrid system: the unified folder
%!   {'proc/self/cgroup', sprintf('1:name=systemd:/\n0::/a\n'); 'cg/unified/a/memory.max', sprintf('%d\n', GiB);
%!    'cg/unified/a/memory.current', sprintf('%d\n', 0)}, Inf, [Inf, GiB, Inf]
%!   % cgroup v1 beside a v2 line: the v1 memory controller holds, leaf and parent
%!   {'proc/self/cgroup', sprintf('9:cpu,cpuacct:/\n4:memory:/a/b\n0::/\n');
%!    'cg/memory/a/b/memory.limit_in_bytes', sprintf('%d\n', 2 * GiB);
%!    'cg/memory/a/b/memory.usage_in_bytes', sprintf('%d\n', 0.5 * GiB);
%!    'cg/memory/a/memory.limit_in_bytes', sprintf('%d\n', 9223372036854771712);
%!    'cg/memory/a/memory.usage_in_bytes', sprintf('%d\n', 0.5 * GiB)}, Inf, [Inf, 1.5 * GiB, Inf]
%!   % usage above the limit leaves nothing
%!   {'proc/self/cgroup', sprintf('4:memory:/x\n'); 'cg/memory/x/memory.limit_in_bytes', sprintf('%d\n', GiB);
%!    'cg/memory/x/memory.usage_in_bytes', sprintf('%d\n', 2 * GiB)}, Inf, [Inf, 0, Inf]
%!   % a named controller list that holds memory among others
%!   {'proc/self/cgroup', sprintf('3:cpu,memory:/m\n'); 'cg/memory/m/memory.limit_in_bytes', sprintf('%d\n', GiB);
%!    'cg/memory/m/memory.usage_in_bytes', sprintf('%d\n', 0.25 * GiB)}, Inf, [Inf, 0.75 * GiB, Inf]
%!   % the address-space limit less the pages in use, never below 0
%!   {'proc/self/statm', statm}, 4 * GiB, [Inf, Inf, 4 * GiB - 2^18 * page]
%!   {'proc/self/statm', statm}, 2^18 * page - 1, [Inf, Inf, 0]
%! };
%! for k = 1:rows(cases)
%!   room = read_room(cases{k, 1}, cases{k, 2});
%!   assert(isequal(room, cases{k, 3}), 'case %d: got %s', k, mat2str(room));
%! end

%!test  # this process's own readings are plausible
%! room = nwCoreProbe('room');
%! assert(numel(room), 3);
%! assert(all(room > 0));
%! assert(room(1) < Inf);                                % every Linux kernel reports MemAvailable

%!test  # what does not fit is refused, under an address-space cap, and the child goes on
%! [status, output] = nwtest_child({
%!   'room = nwCoreProbe(''room''); printf(''address room %.0f\n'', room(3));'
%!   'try, nwCoreProbe(''require'', 8 * 2^30); disp(''no error''); catch err, disp(err.message); end'
%!   'try, nwCoreProbe(''grow'', 2^20, 2^21, 8 * 2^30); disp(''no error''); catch err, disp(err.message); end'
%!   'printf(''small %d %d\n'', nwCoreProbe(''require'', 2^20), nwCoreProbe(''grow'', 2^10, 2^10, 2^26));'
%! }, 'AddressCap', 3 * 2^30);
%! assert(status == 0, '%s', output);
%! if isempty(strfind(getenv('LD_PRELOAD'), 'asan'))       % ASan's address space has no cap
%!   room = sscanf(output(strfind(output, 'address room'):end), 'address room %f');
%!   assert(room > 0 && room < 1.5 * 2^30, '%s', output);
%!   assert(numel(strfind(output, 'nwCoreProbe: Not enough memory to complete the command.')) == 2, '%s', output);
%! end
%! assert(~isempty(strfind(output, sprintf('small 1 %d', 2^26))), '%s', output);

%!test  # the cgroup's limit is read as the budget, where a memory cgroup can be made
%! try
%!   [status, output] = nwtest_child({
%!     'room = nwCoreProbe(''room''); printf(''cgroup room %.0f\n'', room(2));'
%!     'try, nwCoreProbe(''require'', 3 * 2^30); disp(''no error''); catch err, disp(err.message); end'
%!   }, 'Cgroup', 2 * 2^30);
%! catch err
%!   if strcmp(err.identifier, 'nwtest:nocgroup')
%!     printf('skipped the memory cgroup check: %s\n', err.message);
%!     return;
%!   end
%!   rethrow(err);
%! end
%! assert(status == 0, '%s', output);
%! room = sscanf(output(strfind(output, 'cgroup room'):end), 'cgroup room %f');
%! assert(room > 1 * 2^30 && room < 2 * 2^30, '%s', output);
%! assert(~isempty(strfind(output, 'nwCoreProbe: Not enough memory to complete the command.')), '%s', output);

%!test  # a call that ends by an error has its state forgotten at once
%! before = nwCoreProbe('forgotten');
%! nwtest_error(@() nwCoreProbe('throw', 'bad_alloc'));
%! nwtest_error(@() nwCoreProbe('nope'));
%! nwCoreProbe('scalar', 3);
%! assert(nwCoreProbe('forgotten'), before + 2);

%!test  # Ctrl-C stops a polling loop as the host's interrupt, and the session goes on
%! after = nwtest_interrupt({}, 'nwCoreProbe(''spin'', 60)', 'disp(nwCoreProbe(''scalar'', 7))');
%! assert(strtrim(after), '7');
